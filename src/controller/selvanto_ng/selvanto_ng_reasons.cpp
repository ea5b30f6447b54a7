#include "controller/selvanto_ng/selvanto_ng_reasons.h"

#include <map>

namespace tvx::selvanto_ng {
namespace {

// Device-layer reason -> reply result. Each result is the reply enumerator
// named after the reason, except that the write of the HHU identification
// (126) has its own result, 127; the three "BE6" spellings (72 to 74) have no
// row, and no row gives 19, 25, 29, 30 or 46.
const std::map<int, int>& reason_map() {
  static const std::map<int, int> rows = {
      {0, 59},   {1, 60},    {2, 0},    {3, 1},    {4, 2},    {5, 3},    {6, 4},    {7, 5},    {8, 6},    {9, 7},
      {10, 8},   {11, 9},    {12, 10},  {13, 11},  {14, 12},  {15, 13},  {16, 14},  {17, 15},  {18, 16},  {19, 17},
      {20, 18},  {21, 114},  {22, 20},  {23, 21},  {24, 22},  {25, 23},  {26, 24},  {27, 26},  {28, 27},  {29, 28},
      {30, 115}, {31, 116},  {32, 31},  {33, 32},  {34, 34},  {35, 35},  {36, 36},  {37, 37},  {38, 38},  {39, 39},
      {40, 40},  {41, 41},   {42, 42},  {43, 43},  {44, 44},  {45, 45},  {46, 113}, {47, 47},  {48, 49},  {49, 50},
      {50, 51},  {51, 119},  {52, 120}, {53, 121}, {54, 122}, {55, 123}, {56, 124}, {57, 125}, {58, 53},  {59, 126},
      {60, 117}, {61, 118},  {62, 33},  {63, 94},  {64, 95},  {65, 96},  {66, 97},  {67, 98},  {68, 99},  {69, 100},
      {70, 101}, {71, 102},  {75, 103}, {76, 104}, {77, 105}, {78, 106}, {79, 107}, {80, 108}, {81, 109}, {82, 54},
      {83, 52},  {84, 110},  {85, 111}, {88, 112}, {89, 48},  {90, 55},  {91, 56},  {92, 57},  {93, 58},  {94, 61},
      {95, 62},  {96, 63},   {97, 64},  {98, 65},  {99, 66},  {100, 67}, {101, 68}, {102, 69}, {103, 70}, {104, 71},
      {105, 72}, {106, 73},  {107, 74}, {108, 75}, {109, 76}, {110, 77}, {111, 78}, {112, 79}, {113, 80}, {114, 81},
      {115, 82}, {116, 83},  {117, 84}, {118, 85}, {119, 86}, {120, 87}, {121, 88}, {122, 89}, {123, 90}, {124, 91},
      {125, 92}, {126, 127}, {127, 93},
  };
  return rows;
}

}  // namespace

int selvanto_ng_exception_result(int reason) {
  const auto found = reason_map().find(reason);
  return found == reason_map().end() ? 0 : found->second;
}

std::size_t selvanto_ng_reason_row_count() { return reason_map().size(); }

}  // namespace tvx::selvanto_ng
