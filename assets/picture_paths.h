#pragma once

// Resource paths of the program's pictures, embedded by the quorvel_assets library.
namespace quorvel::pictures {

inline constexpr char banner[] = ":/quorvel/banner"; // 151 x 72, the name as a logo
inline constexpr char before[] = ":/quorvel/before"; // 13 x 95, BEFORE stacked vertically
inline constexpr char after[] = ":/quorvel/after";   // 13 x 95, AFTER stacked vertically
inline constexpr char icon16[] = ":/quorvel/icon-16";
inline constexpr char icon32[] = ":/quorvel/icon-32";

} // namespace quorvel::pictures
