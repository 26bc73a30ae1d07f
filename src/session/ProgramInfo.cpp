/*
 * Words the version and guide messages; the version is fixed at build time by TOVARI_VERSION, and
 * compiling stops at the #error below if it is undefined.
 */
#include "session/ProgramInfo.h"

#include "session/WindowTexts.h"

#ifndef TOVARI_VERSION
#error "TOVARI_VERSION comes from cmake/Version.cmake"
#endif

std::string ProgramVersion() { return TOVARI_VERSION; }

std::string VersionMessage(TView view)
{
    const std::string text = WindowText("FormMain") + " バージョン " + ProgramVersion();
    return view == TView::Page ? text + "（Web 版）" : text;
}

std::string GuideBesidePage() { return "guide/index.html"; }

std::string GuideWhereMessage(const std::string& place) { return "ガイドは " + place + " にあります"; }
