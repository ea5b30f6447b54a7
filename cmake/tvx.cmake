# Project-wide helpers.

set(TVX_PROTO_ROOT ${PROJECT_SOURCE_DIR}/proto)
set(TVX_PROTO_GEN ${PROJECT_BINARY_DIR}/proto-gen)
file(MAKE_DIRECTORY ${TVX_PROTO_GEN})
find_program(TVX_GRPC_CPP_PLUGIN grpc_cpp_plugin REQUIRED)

# tvx_proto_library(<name> DIR <dir under proto/> [DEPS <proto libs>])
# Generates every .proto below proto/<dir> at build time.  Messages go into
# <name>; service stubs (files declaring a service) into <name>_grpc, compiled
# in the heavy job pool.  Generated code is built without debug information.
function(tvx_proto_library name)
  cmake_parse_arguments(P "" "" "DIR;DEPS" ${ARGN})
  set(protos)
  foreach(dir ${P_DIR})
    file(GLOB_RECURSE dir_protos CONFIGURE_DEPENDS ${TVX_PROTO_ROOT}/${dir}/*.proto)
    list(APPEND protos ${dir_protos})
  endforeach()
  if(NOT protos)
    return()  # a schema directory still being written
  endif()
  set(msg_srcs)
  set(grpc_srcs)
  foreach(proto ${protos})
    file(RELATIVE_PATH rel ${TVX_PROTO_ROOT} ${proto})
    string(REGEX REPLACE "\\.proto$" "" stem ${rel})
    file(STRINGS ${proto} service_lines REGEX "^[ \t]*service[ \t]")
    set(outs ${TVX_PROTO_GEN}/${stem}.pb.cc ${TVX_PROTO_GEN}/${stem}.pb.h)
    set(grpc_args)
    if(service_lines)
      list(APPEND outs ${TVX_PROTO_GEN}/${stem}.grpc.pb.cc ${TVX_PROTO_GEN}/${stem}.grpc.pb.h)
      set(grpc_args --grpc_out=${TVX_PROTO_GEN} --plugin=protoc-gen-grpc=${TVX_GRPC_CPP_PLUGIN})
      list(APPEND grpc_srcs ${TVX_PROTO_GEN}/${stem}.grpc.pb.cc)
    endif()
    list(APPEND msg_srcs ${TVX_PROTO_GEN}/${stem}.pb.cc)
    add_custom_command(
      OUTPUT ${outs}
      COMMAND protobuf::protoc -I ${TVX_PROTO_ROOT} --cpp_out=${TVX_PROTO_GEN} ${grpc_args} ${proto}
      DEPENDS ${proto} protobuf::protoc
      COMMENT "protoc ${rel}"
      VERBATIM)
  endforeach()
  add_library(${name} STATIC ${msg_srcs})
  target_include_directories(${name} PUBLIC ${TVX_PROTO_GEN})
  target_link_libraries(${name} PUBLIC protobuf::libprotobuf ${P_DEPS})
  target_compile_options(${name} PRIVATE -g0 -w)
  if(grpc_srcs)
    add_library(${name}_grpc STATIC ${grpc_srcs})
    target_link_libraries(${name}_grpc PUBLIC ${name} gRPC::grpc++)
    target_compile_options(${name}_grpc PRIVATE -g0 -w)
    set_property(TARGET ${name}_grpc PROPERTY JOB_POOL_COMPILE tvx_heavy)
  endif()
endfunction()

# tvx_warnings(<target>): the project's warning set on hand-written code.
function(tvx_warnings target)
  target_compile_options(${target} PRIVATE ${TVX_WARNINGS})
endfunction()

# tvx_gtest(<name> SOURCES ... LIBS ...): one GoogleTest binary registered with CTest.
function(tvx_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  tvx_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "TZ=UTC")
endfunction()
include(GoogleTest)

# tvx_fuzz_test(<name> SOURCES <files> [LINK <flags>] [ARGS <fuzzer args>])
# A libFuzzer target built by clang straight from the sources it exercises,
# under AddressSanitizer and UBSan, and run by CTest for a bounded number of
# inputs.  Without clang the test is skipped with a message, never failing
# the build.  Paths in SOURCES are relative to the calling directory or
# absolute; project headers are included as from src/.
option(TVX_FUZZ "Build and run the libFuzzer targets (needs clang)" ON)
find_program(TVX_FUZZ_CLANGXX NAMES clang++-14 clang++)
file(GLOB_RECURSE TVX_PROJECT_HEADERS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h)
function(tvx_fuzz_test name)
  cmake_parse_arguments(F "" "" "SOURCES;LINK;ARGS" ${ARGN})
  if(NOT TVX_FUZZ OR NOT TVX_FUZZ_CLANGXX)
    message(STATUS "clang not found or fuzzing off: fuzz test ${name} is skipped")
    return()
  endif()
  set(sources)
  foreach(s ${F_SOURCES})
    get_filename_component(abs ${s} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND sources ${abs})
  endforeach()
  set(binary ${CMAKE_CURRENT_BINARY_DIR}/${name}_fuzzer)
  add_custom_command(
    OUTPUT ${binary}
    COMMAND ${TVX_FUZZ_CLANGXX} -std=c++17 -g -O1 -fno-omit-frame-pointer
            -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
            -I${PROJECT_SOURCE_DIR}/src ${sources} -o ${binary} ${F_LINK}
    DEPENDS ${sources} ${TVX_PROJECT_HEADERS}
    COMMENT "libFuzzer build of ${name}"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${binary})
  add_test(NAME ${name} COMMAND ${binary} -seed=1 -max_total_time=30 ${F_ARGS})
  set_tests_properties(${name} PROPERTIES TIMEOUT 120)
endfunction()
