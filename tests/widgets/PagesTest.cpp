#include "WidgetTest.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "scene/SceneLogic.h"
#include "widgets/buttons/ProUIButton.h"
#include "widgets/pages/TabController.h"
#include "widgets/pages/UIPageControl.h"

using namespace vantor;
using testing::ElementsAre;

namespace {

class PagesTest : public WidgetTest {
protected:
    Ref<SceneObject> Child(Ref<SceneObject> parent, std::string name) {
        return SceneObject::Create(std::move(name), parent->GetTransform());
    }

    /// A strip of three tabs "A", "B" and "C" in its first child, each with a look and a page of its own.
    Ref<TabController> MakeStrip() {
        const auto strip = SceneObject::Create("Strip");
        strip->SetActive(false);
        const auto grid = Child(strip, "Grid");
        for (const char* name : {"A", "B", "C"}) {
            const auto tab = Child(grid, name);
            tab->Add<BoxCollider>();
            const auto button = tab->Add<TabButton>();
            button->objHighLight = Child(tab, "Light");
            button->objNormal = Child(tab, "Plain");
            button->targetObject = Child(strip, std::string("Page") + name);
            tabs.push_back(button);
        }
        const auto controller = strip->Add<TabController>();
        controller->startSelectTab = 0;
        controller->delTabChanged = [this](Ref<TabButton> tab) { changes.push_back(tab->Owner()->Name()); };
        strip->SetActive(true);
        return controller;
    }
    std::vector<bool> PagesShown() const {
        std::vector<bool> shown;
        for (const auto& tab : tabs) shown.push_back(tab->targetObject->IsActiveSelf());
        return shown;
    }

    std::vector<Ref<TabButton>> tabs;
    std::vector<std::string> changes;
};

TEST_F(PagesTest, ATabShowsItsPageAndClickingTheShownOneDoesNothing) {
    const auto strip = MakeStrip();
    EXPECT_THAT(PagesShown(), ElementsAre(true, false, false));
    tabs[1]->OnTabClick();
    EXPECT_THAT(PagesShown(), ElementsAre(false, true, false));
    EXPECT_TRUE(tabs[1]->objHighLight->IsActiveSelf());
    EXPECT_FALSE(tabs[1]->objNormal->IsActiveSelf());
    tabs[1]->OnTabClick();
    EXPECT_THAT(changes, ElementsAre("B"));

    // By name the shown tab changes again.
    EXPECT_EQ(strip->ChangeTab("B"), tabs[1]->targetObject);
    EXPECT_THAT(changes, ElementsAre("B", "B"));
    EXPECT_EQ(strip->ChangeTab("Z"), nullptr);

    strip->EnableClick(false);
    tabs[2]->OnTabClick();
    EXPECT_EQ(strip->GetHighlightTab(), tabs[1]);
}

TEST_F(PagesTest, ATabWhoseColliderIsOffKeepsItsLook) {
    const auto strip = MakeStrip();
    tabs[2]->SetLightTabEnabled(false);
    EXPECT_FALSE(tabs[2]->Owner()->Get<BoxCollider>()->Enabled());
    strip->ChangeTab("C");
    EXPECT_THAT(PagesShown(), ElementsAre(false, false, false));
    EXPECT_FALSE(tabs[2]->objNormal->IsActiveSelf());
    EXPECT_EQ(strip->GetHighlightTab(), tabs[2]);
}

TEST_F(PagesTest, WhileASceneIsUpEveryTabStaysPlainYetItsChangeIsHeard) {
    SceneObject::Create("Main Camera")->Add<Camera>();
    SceneObject::Create("Scene")->Add<SceneLogic>();
    const auto strip = MakeStrip();
    EXPECT_THAT(PagesShown(), ElementsAre(false, false, false));
    EXPECT_EQ(strip->GetHighlightTab(), tabs[0]);
    tabs[1]->OnTabClick();
    EXPECT_FALSE(tabs[1]->objHighLight->IsActiveSelf());
    EXPECT_EQ(strip->ChangeTab("C"), tabs[2]->targetObject);
    EXPECT_THAT(PagesShown(), ElementsAre(false, false, false));
    EXPECT_THAT(changes, ElementsAre("B", "C"));
    EXPECT_EQ(strip->GetHighlightTab(), tabs[2]);
}

TEST_F(PagesTest, OnePageControlOfTheAppIsActive) {
    std::string heard;
    const auto make = [&](std::string name) {
        const auto object = SceneObject::Create(name);
        const auto control = object->Add<UIPageControl>();
        control->ActiveGo = Child(object, "On");
        control->InActiveGo = Child(object, "Off");
        const auto content = SceneObject::Create(name + "Content");
        control->InitControl(
            content, [&heard, name] { heard += name + ".init "; },
            [&heard, name] { heard += name + ".enable "; }, [&heard, name] { heard += name + ".disable "; });
        return std::pair(control, content);
    };
    const auto [a, aContent] = make("A");
    const auto [b, bContent] = make("B");
    a->SetActive();
    b->SetActive();
    EXPECT_FALSE(aContent->IsActiveSelf());
    EXPECT_TRUE(bContent->IsActiveSelf());
    EXPECT_TRUE(a->InActiveGo->IsActiveSelf());
    a->SetActive();
    b->SetActive();
    EXPECT_EQ(heard, "A.init A.disable B.init B.disable A.enable A.disable B.enable ");

    heard.clear();
    a->SetOpen(false);
    a->SetActive();
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(a->Owner()->IsActiveSelf());
}

TEST_F(PagesTest, ARedPointShowsWhileItsCallbackSaysSo) {
    const auto control = SceneObject::Create("Control")->Add<UIPageControl>();
    EXPECT_THROW(control->RefreshRedPoint(), MissingObjectError);
    control->RedPoint = SceneObject::Create("Dot");
    bool isDue = false;
    control->SetRedPointDel([&] { return isDue; });
    EXPECT_FALSE(control->RedPoint->IsActiveSelf());
    isDue = true;
    control->RefreshRedPoint();
    EXPECT_TRUE(control->RedPoint->IsActiveSelf());
}

/// Three pages of group 7, each with an active and an inactive button.
class AttributePageTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            const auto object = SceneObject::Create(fmt::format("Page{}", i));
            object->SetActive(false);
            const auto page = object->Add<UIAttributePage>();
            page->ActiveButton = Child(object, "Active");
            page->InactiveButton = Child(object, "Inactive");
            page->InactiveButton->Add<BoxCollider>();
            page->InactiveButton->Add<ProUIButton>()->mNormalSprite = "white";
            page->SetTabGrop(7);
            pages.push_back(page);
        }
        for (const auto& page : pages) page->Owner()->SetActive(true);
        world.Step();
    }

    std::vector<Ref<UIAttributePage>> pages;
};

TEST_F(AttributePageTest, AClickOnAnInactiveButtonShowsThatPageToTheWholeGroup) {
    pages[1]->InactiveButton->Get<ProUIButton>()->OnClick();
    for (const auto& page : pages) EXPECT_EQ(page->curActivePage, pages[1]);
    EXPECT_EQ(pages[1]->State, UIAttributePage::BtnState::Actived);
    EXPECT_TRUE(pages[1]->ActiveButton->IsActiveSelf());
    EXPECT_FALSE(pages[1]->InactiveButton->IsActiveSelf());

    world.StepFor(0.3f);
    pages[2]->InactiveButton->Get<ProUIButton>()->OnClick();
    EXPECT_EQ(pages[1]->State, UIAttributePage::BtnState::InActivable);
    EXPECT_TRUE(pages[1]->InactiveButton->IsActiveSelf());
    for (const auto& page : pages) {
        EXPECT_EQ(page->curActivePage, pages[2]);
        EXPECT_EQ(page->lastActivePage, pages[1]);
    }
}

TEST_F(AttributePageTest, APageIsListedOnceAndLeavesItsGroupWhenDestroyed) {
    pages[0]->Owner()->SetActive(false);
    pages[0]->Owner()->SetActive(true);
    EXPECT_EQ(UIAttributePage::Group(7)->size(), 3u);
    pages[0]->SetHide(true);
    EXPECT_FALSE(pages[0]->ActiveButton->IsActiveSelf());
    EXPECT_FALSE(pages[0]->InactiveButton->IsActiveSelf());

    for (const auto& page : pages) DestroyNow(page->Owner());
    EXPECT_EQ(UIAttributePage::Group(7), nullptr);
}

}  // namespace
