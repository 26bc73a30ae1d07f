#pragma once
// What the program says about itself under ヘルプ: its version, for a
// school's staff and a teacher to tell which edition a class runs, and
// where its guide in Japanese lies. UTF-8.
#include "session/Menus.h"

#include <string>

// The program's version as the build gives it: "1.0.0".
std::string ProgramVersion();

// The one-line message of バージョン情報: "Tovari バージョン 1.0.0"; the
// page names itself the web edition.
std::string VersionMessage(TView view);

// The guide within the program's documents (docs/ in the source, the
// documents' folder of an installation).
inline constexpr const char* kGuideFile = "ja/README.md";

// The guide's address relative to the page, where the web server's copy
// (web/site) puts it as HTML: "guide/index.html".
std::string GuideBesidePage();

// What ガイド says where it cannot open the guide: where to find it.
std::string GuideWhereMessage(const std::string& place);
