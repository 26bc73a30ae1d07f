// The method and fence-rule choices beside 校種 stand for the main menu's
// items, show the session's setting, and offer no fence rule at 中学.
#include "present/PracticeSettingChoices.h"

#include "session/Session.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A session of a small memo, started.
struct TStarted {
    TStarted() : session([] { return std::string("12.5\n14\n15.25\n16\n18\n"); }) { session.StartUp(); }
    TSession session;
};

}  // namespace

TEST(PracticeSettingChoicesTest, TheMenusItemsUnderTheirCaptions)
{
    const TStarted started;
    const TSession& session = started.session;
    const TPracticeSettingChoices choices = PracticeSettingChoices(session, TPracticeLevel::HighSchool);
    std::vector<std::string> items, captions;
    for (const TSettingChoice& method : choices.Methods) {
        items.push_back(method.Item);
        captions.push_back(method.Caption);
    }
    EXPECT_EQ(items, (std::vector<std::string>{"MenuH1", "MenuH2", "MenuH3", "MenuH4", "MenuH5", "MenuH6"}));
    EXPECT_EQ(captions, (std::vector<std::string>{"方式1", "方式2", "方式3", "方式4", "方式5", "方式6"}));
    EXPECT_EQ(choices.Fence.Item, "MenuKyoukai");
    EXPECT_EQ(choices.Fence.Caption, "境界上の値を外れ値にする");
}

TEST(PracticeSettingChoicesTest, TheSessionsSettingAndTheLevel)
{
    struct Case {
        std::uint8_t Method;
        bool FenceOn;
        TPracticeLevel Level;
        bool FenceOffered;
    };
    const Case cases[] = {
        {1, false, TPracticeLevel::HighSchool, true},
        {6, true, TPracticeLevel::HighSchool, true},
        {3, true, TPracticeLevel::JuniorHigh, false},
        {6, false, TPracticeLevel::JuniorHigh, false},
    };
    for (const Case& c : cases) {
        TStarted started;
        TSession& session = started.session;
        session.ChooseMethod(c.Method);
        session.SetOutliersOnFence(c.FenceOn);
        const TPracticeSettingChoices choices = PracticeSettingChoices(session, c.Level);
        SCOPED_TRACE(testing::Message() << "方式" << int(c.Method) << (c.FenceOn ? " on" : " off"));
        EXPECT_EQ(choices.Methods.at(static_cast<std::size_t>(choices.MethodIndex)).Caption,
                  "方式" + std::to_string(c.Method));
        EXPECT_EQ(choices.FenceOn, c.FenceOn);
        EXPECT_EQ(choices.FenceOffered, c.FenceOffered);
        // Only a change of the rule runs the item, which turns it over.
        EXPECT_EQ(FenceItemToRun(session, c.FenceOn), "");
        EXPECT_EQ(FenceItemToRun(session, !c.FenceOn), "MenuKyoukai");
    }
}
