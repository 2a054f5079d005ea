/*
 * Checks how tab-separated text becomes typed table rows, kept in file order and found again by
 * id. Tests pass text to a row or to the shared holder through Load, then compare what the
 * accessors return. The suite runs twice, with rows parsed during the load and with parsing put
 * off until a column is read, because a bad column shows at a different moment in each mode.
 */
#include "content/tables/Tables.h"
#include "engine/base/Text.h"
#include "support/EngineTest.h"

using namespace Brindle;
using namespace vantor;
using testing::ElementsAre;

namespace {

/// A line in which each column holds its own number, except those given.
std::string NumberedLine(int columns, const std::map<int, std::string>& except) {
    std::vector<std::string> texts;
    for (int i = 0; i < columns; ++i) texts.push_back(except.contains(i) ? except.at(i) : std::to_string(i));
    return text::Join(texts, "\t");
}

class TableTest : public testing::TestWithParam<bool> {
protected:
    TableTest() { DataProvider::IsDelayLoad = GetParam(); }

    DataInstance<Tab_Atlas>& atlases = DataInstance<Tab_Atlas>::Instance();
};

TEST_P(TableTest, KeepsRowsInOrderAndFindsThemById) {
    atlases.Load("1\tgone\t\t0\t0");
    // A load replaces the earlier rows, so id 1 is gone. The header, the empty line and the row
    // with id -1 are dropped, and the extra cell is ignored. Text keeps its spaces, while " +3 "
    // still reads as 3.
    atlases.Load("#id\tname\n9\t a \tUI/A\t +3 \t-4\textra\n\n-1\tdropped\t\t0\t0\n2\t\t\t0\t7\r\n");
    ASSERT_EQ(atlases.ListData.size(), 2u);
    const Tab_Atlas& row = *atlases.ListData[0];
    EXPECT_EQ(std::tuple(row.Id(), row.Name(), row.Path(), row.Type(), row.Index()),
              std::tuple(9, " a ", "UI/A", 3, -4));

    std::vector<std::string> heard;
    DataProvider::OnCollectDataType = [&](const TypeInfo* type) { heard.push_back(type->name); };
    DataProvider::OnInvaildDataEvent = [&](const TypeInfo*, int id, int count) {
        heard.push_back(fmt::format("{} of {}", id, count));
    };
    EXPECT_EQ(atlases.GetDataById(2)->Index(), 7);
    EXPECT_FALSE(atlases.GetDataById(1));
    const std::string holder = "Brindle.DataInstance<Brindle.Tab_Atlas>";
    EXPECT_THAT(heard, ElementsAre(holder, holder, "1 of 2"));
}

TEST_P(TableTest, ReadsEachColumnOfTheWideRowsFromItsPlace) {
    Tab_SceneClass scene;
    scene.Load(NumberedLine(91, {{19, "-1.5"}, {41, "tRue"}, {42, "yes"}, {84, "5000000000"}}));
    EXPECT_THAT(scene.ReliveType_List(), ElementsAre(15, 16, 17));
    EXPECT_EQ(std::tuple(scene.Entry_x(), scene.Entry_z(), scene.Entry_y()), std::tuple(18, -1.5f, 20));
    EXPECT_EQ(std::tuple(scene.IsCanFly(), scene.IsCanMount(), scene.PowerLimit(), scene.BossTimes()),
              std::tuple(true, false, 5000000000, 90));

    Tab_UIInfo view;
    view.Load(NumberedLine(95, {{21, ""}, {93, "TRUE"}, {94, "TRUE\r"}}));
    // The list takes every eighth column from 13 to 85, and the emptied column 21 keeps its place
    // as an empty text.
    EXPECT_THAT(view.DiamondTabDefaultSpriteList(),
                ElementsAre("13", "", "29", "37", "45", "53", "61", "69", "77", "85"));
    EXPECT_EQ(std::tuple(view.MoreInfoContentIdList().back(), view.bFullPanel(), view.OpenUILight()),
              std::tuple(92, true, false));
    EXPECT_EQ(Any::Read(*TypeOf<Tab_UIInfo>().FindVariable("Layer"), &view).As<int>(), 7);
}

TEST_P(TableTest, ABadColumnFailsTheLoadOrWhenLazyItsFirstRead) {
    for (const std::string bad : {"2\tb\t\tx\t0", "2\tb\t\t\t0", "2\tb\t\t0", "2\tb\t\t0\t2147483648"}) {
        const auto load = [&] { atlases.Load("1\ta\t\t0\t0\n" + bad); };
        if (DataProvider::IsDelayLoad) {
            load();
            EXPECT_EQ(atlases.GetDataById(2)->Id(), 2);
            EXPECT_THAT([&] { atlases.GetDataById(2)->Name(); }, FailsWith("row 2"));
        } else {
            EXPECT_THAT(load, FailsWith("row 2"));
            // Row 1 is already in the list when row 2 throws, but lookup by id does not find it
            // yet.
            EXPECT_EQ(atlases.ListData.size(), 1u);
            EXPECT_FALSE(atlases.GetDataById(1));
        }
    }
}

TEST_P(TableTest, ABadOrRepeatedIdFailsTheLoad) {
    for (const char* bad : {"7", "\r", "x\ta\t\t0\t0"}) EXPECT_THROW(atlases.Load(bad), FormatError) << bad;
    EXPECT_THROW(atlases.Load("1\ta\t\t0\t0\n1\tb\t\t0\t0\n3\tc\t\t0\t0"), FormatError);
    // All three rows reach the list before the ids are entered. Entering stops at the second id 1,
    // so the first row keeps that id and id 3 is never entered.
    EXPECT_EQ(atlases.ListData.size(), 3u);
    EXPECT_EQ(atlases.GetDataById(1)->Name(), "a");
    EXPECT_FALSE(atlases.GetDataById(3));
}

INSTANTIATE_TEST_SUITE_P(Both, TableTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Lazy" : "Eager"; });

}  // namespace
