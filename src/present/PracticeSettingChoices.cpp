/*
 * Walks the menu entries once and sorts the method and fence entries into choices holding their
 * name and caption, along with what the session has checked. The second function goes the other
 * way and turns a wanted fence state into the item to run.
 */
#include "present/PracticeSettingChoices.h"

#include "session/Menus.h"
#include "session/Session.h"
#include "session/WindowTexts.h"

TPracticeSettingChoices PracticeSettingChoices(const TSession& session, TPracticeLevel level)
{
    TPracticeSettingChoices choices;
    for (const TMenuEntry& entry : MenuEntries()) {
        const TSettingChoice choice{entry.Name, CaptionWithoutAccess(entry.Caption)};
        if (entry.Check == TMenuCheck::Method) {
            // The size before the push is the index this entry is about to take.
            if (MenuChecked(entry, session, false)) choices.MethodIndex = static_cast<int>(choices.Methods.size());
            choices.Methods.push_back(choice);
        } else if (entry.Check == TMenuCheck::FenceRule) {
            choices.Fence = choice;
            choices.FenceOn = MenuChecked(entry, session, false);
        }
    }
    choices.FenceOffered = level == TPracticeLevel::HighSchool;
    return choices;
}

std::string FenceItemToRun(const TSession& session, bool on)
{
    // The level passed affects only FenceOffered, which is not read here.
    const TPracticeSettingChoices choices = PracticeSettingChoices(session, TPracticeLevel::HighSchool);
    return choices.FenceOn == on ? std::string() : choices.Fence.Item;
}
