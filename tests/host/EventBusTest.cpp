#include "host/GfxLogicBrige.h"
#include "support/EngineTest.h"

using namespace vantor;

namespace {

constexpr auto kEvent = GfxEventType::Gfx_ShowTips;

struct Listener : Component {
    void Plain() { Note(""); }
    void Number(int number) { Note(std::to_string(number)); }
    void Text(const std::string& text) { Note(text); }
    void Note(const std::string& argument) {
        *calls += Name() + argument + " ";
        if (then) then();
    }

    std::string* calls = nullptr;
    std::function<void()> then;
};

class EventBusTest : public EngineTest {
protected:
    Listener* Make(const char* name) {
        Listener* listener = SceneObject::Create(name)->Add<Listener>().Get();
        listener->calls = &m_calls;
        return listener;
    }
    template <class... Arguments>
    std::string Fire(Arguments... arguments) {
        bus.FireEvent(kEvent, arguments...);
        return Calls();
    }
    std::string Calls() { return std::exchange(m_calls, ""); }
    void RegisterAll(auto method) {
        for (Listener* listener : {a, b, c}) bus.RegisterEvent(kEvent, listener, method);
    }

    GfxEventManager& bus = GfxLogicBrige::GfxEventManager();
    Listener *a = Make("a"), *b = Make("b"), *c = Make("c");

private:
    std::string m_calls;
};

TEST_F(EventBusTest, CallsEachHandlerOfTheFormOnceInTheFormsOrder) {
    RegisterAll(&Listener::Plain);
    RegisterAll(&Listener::Number);
    RegisterAll(&Listener::Number);
    bus.RegisterEvent(kEvent, b, &Listener::Text);
    EXPECT_EQ(Fire(), "c b a ");
    EXPECT_EQ(Fire(1.0f), "");
    GfxLogicBrige::Instance().ShowTips(1);
    GfxLogicBrige::Instance().ShowTips("x");
    EXPECT_EQ(Calls(), "a1 b1 c1 bx ");
}

TEST_F(EventBusTest, UnregisteringNeedsTheFirstHandlersFormButTheDestroyedAreNeverCalled) {
    bus.RegisterEvent(kEvent, a, &Listener::Number);
    RegisterAll(&Listener::Plain);
    bus.UnRegisterEvent(kEvent, b, &Listener::Plain);
    DestroyNow(c->Self());
    EXPECT_EQ(Fire(), "b a ");
    bus.UnRegisterEvent(kEvent, a, &Listener::Number);
    bus.UnRegisterEvent(kEvent, b, &Listener::Plain);
    bus.UnRegisterEvent(kEvent, a, &Listener::Plain);
    EXPECT_EQ(Fire(), "");
    EXPECT_TRUE(bus.PreFireEvent(kEvent));
}

TEST_F(EventBusTest, ATypedFireWalksTheLiveList) {
    RegisterAll(&Listener::Number);
    Listener* late = Make("late");
    a->then = [&] { bus.UnRegisterEvent(kEvent, a, &Listener::Number); };
    c->then = [&] { bus.RegisterEvent(kEvent, late, &Listener::Number); };
    EXPECT_EQ(Fire(1), "a1 c1 late1 ");
    b->then = [&] { bus.Clear(); };
    EXPECT_EQ(Fire(2), "b2 ");
}

TEST_F(EventBusTest, APlainFireEndsPastAShortenedListAndAtAnError) {
    RegisterAll(&Listener::Plain);
    b->then = [] { throw Error("from b"); };
    EXPECT_THAT([&] { Fire(); }, FailsWith("from b"));
    EXPECT_EQ(Calls(), "c b ");
    c->then = [&] {
        bus.UnRegisterEvent(kEvent, b, &Listener::Plain);
        bus.UnRegisterEvent(kEvent, c, &Listener::Plain);
    };
    EXPECT_EQ(Fire(), "c ");
}

TEST_F(EventBusTest, EveryWriteOfAutocombatResetsTheStartTime) {
    bus.RegisterEvent(GfxEventType::Gfx_ResetStartTime, a, &Listener::Plain);
    GfxLogicBrige::Instance().SetIsAutocombat(false);
    GfxLogicBrige::Instance().SetIsAutocombat(false);
    EXPECT_EQ(Calls(), "a a ");
}

}  // namespace
