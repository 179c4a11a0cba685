#pragma once
// The names and version texts that the log header, the record file and the window use.
namespace version {

inline constexpr const char* TITLE = "Pluckstormbrood2";
inline constexpr const char* WINDOW_TITLE = "Pluckstormbrood 2";
inline constexpr const char* VERSION = "2.60qzx";
inline constexpr const char* LANGUAGE = "English";
inline constexpr const char* ENGINE_BUILD_DATE = "Thu Oct 30 21:50:48 2003";

}  // namespace version
