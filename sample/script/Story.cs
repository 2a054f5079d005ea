using System.Collections;
using Brindle;
using Vantor;

/// <summary>
/// The cut scene at the signpost, which comes as data from its bundle (`Story/Signpost`): the traveller
/// speaks in a bubble over his head, and the story waits in its pause loop, which blurs the view as if he
/// dreamt of the road ahead, until the player taps the bubble. It then sends him on to the shrine, and its
/// end event hands the view back. Sparks rise round him as it begins (`Effects/Sparkle`, which he wears).
/// </summary>
public class Story {
    readonly GfxEventManager bus = GfxLogicBrige.GfxEventManager;
    readonly SceneObject hud;
    SceneObject bubble, speaker;
    Camera bubbleCamera;
    Vector3 overHead;
    StoryPurseControl pause;
    PlayerEffect sparkle;
    bool isOver;

    public Story(SceneObject hud) {
        this.hud = hud;
        bus.RegisterEvent(GfxEventType.Gfx_USChatBubbleOnload,
            (SceneObject made, string text, Camera camera, SceneObject affected, Vector3 position) =>
                ShowBubble(made, text, camera, affected, position));
        bus.RegisterEvent(GfxEventType.Gfx_USStoryPurseControl, () => Log.Info("### The story goes on"));
        bus.RegisterEvent(GfxEventType.Gfx_USStoryEnd, () => isOver = true);
        bus.RegisterEvent(GfxEventType.Gfx_USTransmit, (int place) => TransmitTo = place);
        AssetBundleManager bundles = GfxLogicBrige.Instance.ABManager;
        bundles.AddLoadTask(new PrefabLoadTask("Effects/Sparkle", (made, a, b, c) => Wear(made), bundles.Owner));
    }

    /// Where the last story sent the traveller: 1 is the shrine, 0 nowhere.
    public int TransmitTo { get; private set; }

    /// Plays the story with the traveller as its speaker; `view`, the camera that draws him sharp over the
    /// blurred meadow, takes the story's radial blur, and the bubble is placed as it sees him.
    public IEnumerator Play(SceneObject traveller, Camera view) {
        AssetBundleManager bundles = GfxLogicBrige.Instance.ABManager;
        SceneObject story = null;
        StoryAnimationLoadTask._actExecute = made => story = made;
        bundles.AddLoadTask(new StoryAnimationLoadTask("Story/Signpost"));
        yield return new Until(() => story != null);

        Timeline(story, "Traveller").affectedObject = traveller;
        Timeline(story, "Camera").affectedObject = view.Owner;
        foreach (USChatBubble speech in story.GetAllInChildren<USChatBubble>(true)) speech.camera = view;
        pause = story.GetAllInChildren<StoryPurseControl>(true)[0];
        isOver = false;
        TransmitTo = 0;
        Log.Info("### The story at the signpost begins");
        if (sparkle != null) sparkle.Show();
        story.Get<StorySequence>().Play();
        yield return new Until(() => isOver);
        bundles.Recycle(story);
        bubble = null;
    }

    /// Keeps the bubble over the speaker's head as the camera sees him; after the camera's late step.
    public void Follow() {
        if (bubble == null || speaker == null || bubbleCamera == null) return;
        Vector3 onScreen = bubbleCamera.WorldToScreen(speaker.Transform.Position + overHead);
        Camera interfaceCamera = Views.Find<Camera>(hud, "Camera");
        bubble.Transform.Position = interfaceCamera.ScreenToWorld(new Vector3(onScreen.x, onScreen.y, 0));
    }

    /// The traveller wears the sparkle, whose sparks wait hidden until it is shown.
    void Wear(SceneObject made) {
        SceneObject traveller = GfxLogicBrige.Instance.GoMainPlayer;
        made.Transform.SetParent(traveller.Transform, false);
        made.SetLayerWithChildren(traveller.Layer);
        sparkle = made.Get<PlayerEffect>();
        sparkle.EffectOver += (sender, arguments) => Log.Info("### The sparkle fades");
    }

    void ShowBubble(SceneObject made, string text, Camera camera, SceneObject affected, Vector3 position) {
        bubble = made;
        speaker = affected;
        bubbleCamera = camera;
        overHead = position;
        // The bubble is a widget: it lives in the heads-up display, and follows the speaker there.
        bubble.Transform.SetParent(hud.Transform, false);
        bubble.SetLayerWithChildren(KXGameConst.LAY_IDX_UI);
        Views.Find<Label>(bubble, "Text").Text = Texts.Format(int.Parse(text));
        Texts.Relabel(bubble);
        EventListener.Of(bubble).onClick += tapped => {
            if (!pause.continueMark) pause.OnStoryContinueClick();
        };
        Follow();
    }

    static StoryTimeline Timeline(SceneObject story, string name) {
        return Views.Find<StoryTimeline>(story, name);
    }
}
