using System;
using System.Collections;
using Brindle;
using Vantor;

/// <summary>
/// The sample game, from the start screen to the meadow. Each step waits for the one before: the tables
/// of the player's language, the scene, the login view, the SDK's login, the game server, its clock, and
/// the traveller, whose model comes from the CDN on demand. In the meadow he walks by the stick, and the
/// heads-up display lets him sprint, change the graphics quality and open his journal.
/// </summary>
public class Journey {
    const int FirstScene = 1001;
    const float IntroVolume = 0.6f;
    const int NoSdk = -1;  // The channel's platform id where no platform SDK answers.
    const string OwnAccount = "{\"uid\":\"desktop\",\"name\":\"Desktop\"}";
    const int TextLoggingIn = 2, TextConnecting = 3, TextEntering = 4, TextWelcome = 5, TextClock = 6,
              TextTravellers = 7, TextLost = 8, TextHighQuality = 11, TextLowQuality = 12;

    readonly GfxLogicBrige shared = GfxLogicBrige.Instance;
    readonly GfxEventManager bus = GfxLogicBrige.GfxEventManager;
    readonly NetWorkHelper net = NetWorkHelper.Instance;

    string account;  // Who the SDK logged in, or the desktop's own account.
    LoginReply role;
    ClockReply clock;
    EnterSceneReply arrival;
    SceneObject login, hud, traveller;
    bool isStartPressed;
    readonly Scenery scenery = new Scenery();
    Journal journal;

    AssetBundleManager Bundles { get { return shared.ABManager; } }

    public void Begin() {
        VantorInvoke hooks = VantorInvoke.Instance;
        hooks.ActUpdate = OnFrame;
        hooks.ActOnApplicationPause = isPaused => Log.Info(isPaused ? "The journey pauses." : "The journey goes on.");
        hooks.ActOnApplicationQuit = () => {
            if (net.IsConnected) net.CloseConnect();
            Log.Info("The traveller rests.");
        };
        bus.RegisterEvent(GfxEventType.Gfx_SDKLoginSuccess, (string who) => account = who);
        bus.RegisterEvent(GfxEventType.Gfx_SocketConnectException, () => Say(TextLost));

        Messages.Register(net.ProtoNetSerializeHelper);
        net.m_ActOnConnect = () => net.IsConnected = true;
        net.m_ActOnDisConnect = why => { net.IsConnected = false; Say(TextLost); };
        net.ShowConnectFail = why => Log.Warning("Cannot reach the game server: " + why);
        net.m_ActProcessData = OnMessage;

        // Until the traveller stands in the meadow, the network is for what the player waits for: the
        // bundles that are not on the device yet come on demand, and the rest later in the background.
        Quillo.Orbek.Inst.PauseDowload();
        StartCoroutineManager.inst.ProcessFun(Travel());
    }

    IEnumerator Travel() {
        LanguageMgr.Inst.AutoSetLanguage();
        yield return Texts.Load();
        MoveBar(0.2f, 0.6f);
        Log.Info("### The tables of " + LanguageMgr.Inst.GetCurLanguage() + " are read");

        Tab_SceneClass scene = DataInstance<Tab_SceneClass>.Instance.GetDataById(FirstScene);
        yield return LoadScene(scene);
        Log.Info("### The scene " + Scenes.ActiveName + " is open");
        yield return Views.Open(Views.Login, view => login = view);
        Views.Find<Label>(login, "Version").Text = "v" + shared.GameVersion;
        // The intro plays behind the login view until the player begins.
        VideoPlayerControl intro = new SceneObject("Intro").Add<VideoPlayerControl>();
        intro.SetVideoPlayerSoundVolume(IntroVolume);
        intro.BeginVideoPlayer();
        EventListener.Of(Views.Find(login, "Start")).onClick += pressed => isStartPressed = true;
        yield return new Until(() => isStartPressed);

        intro.EndVideoPlayer();
        Views.Find(login, "Start").SetActive(false);
        Say(TextLoggingIn);
        if (ChanConnector.GetPlatformId() == NoSdk) {
            // Nothing answers a login here (the desktop): the traveller comes with an account of his own.
            account = OwnAccount;
        } else {
            ChanConnector.StartLogin();
        }
        yield return new Until(() => account != null);

        yield return Connect();
        net.SendMessage(new LoginRequest { account = account, token = "sample" });
        yield return new Until(() => role != null);
        net.SendMessage(new ClockRequest { clientTime = ServerTimeHelperScriptMain.CurLocalTime });
        yield return new Until(() => clock != null);
        ServerTimeHelperScriptMain.UpdateTime(clock.clientTime, clock.serverTime);

        Say(TextEntering);
        net.SendMessage(new EnterSceneRequest { sceneId = role.sceneId });
        yield return new Until(() => arrival != null);
        yield return Spawn(new Vector3(scene.Entry_x, scene.Entry_y, scene.Entry_z));
        scenery.Prepare();
        Walking walking = new Walking(traveller);
        walking.Begin();

        Vantor.Object.Destroy(login);
        yield return Views.Open(Views.Hud, view => hud = view);
        ShowCard();
        walking.Story = new Story(hud);
        bus.RegisterEvent(GfxEventType.Gfx_EnterPowerSave, () => Rest(true));
        bus.RegisterEvent(GfxEventType.Gfx_ExitPowerSave, () => Rest(false));
        journal = new Journal(role.name, OnJournalShown, OnLanguageChanged);
        OnPress("Sprint", () => {
            scenery.Sprint();
            walking.Sprint();
        });
        OnPress("Graphics", SwitchQuality);
        OnPress("Journal", () => StartCoroutineManager.inst.ProcessFun(journal.Open()));
        Quillo.Orbek.Inst.StartBgDL();
        Log.Info("### " + role.name + " is in the " + scene.Name + ": " + arrival.greeting);
    }

    /// Changes to the scene once its bundle is here. The change ends the start screen, so it closes first.
    IEnumerator LoadScene(Tab_SceneClass scene) {
        string name = null;
        Bundles.AddLoadTask(new SceneLoadTask(scene.Path + "/" + scene.ResName, loaded => name = loaded, scene.ResName));
        yield return new Until(() => name != null);
        MoveBar(0.6f, 1);
        bus.FireEvent(GfxEventType.Gfx_CloseUpdateUI);
        yield return Scenes.LoadAsync(name);
    }

    IEnumerator Connect() {
        // The server list has a server a line: its id, its name, its host and its port.
        string[] server = shared.TxtServerList.Split('\n')[0].Trim().Split(' ');
        Say(TextConnecting, server[1]);
        net.ConnectServer(server[2], int.Parse(server[3]));
        yield return new Until(() => net.IsConnected);
    }

    /// The traveller is a skinned model; his clips come on their own, and he stands idle once the first is here.
    IEnumerator Spawn(Vector3 place) {
        Bundles.AddLoadTask(new PrefabLoadTask("Models/Traveller", (made, a, b, c) => traveller = made, Bundles.Owner));
        yield return new Until(() => traveller != null);
        traveller.Name = "Traveller";
        traveller.SetLayerWithChildren(KXGameConst.LAY_IDX_MainPlayer);
        traveller.Transform.Position = place;
        shared.GoMainPlayer = traveller;
        traveller.Add<Animation>();
        foreach (string clip in Walking.Clips)
            Bundles.AddLoadTask(new AnimationLoadTask(Walking.ClipPath + clip, OnClip, clip, 0, traveller));
    }

    void OnClip(string name, AnimationClip clip, int id, bool isFirst, string path) {
        if (clip == null) return;
        clip.wrapMode = WrapMode.Loop;
        Animation moves = traveller.Get<Animation>();
        moves.AddClip(clip, name);
        if (!moves.isPlaying) moves.Play(name);
    }

    void OnFrame() {
        if (net.IsConnected) net.ReceiveMsg();
        // Power saving counts touches alone; where keys walk the traveller, they keep him awake too.
        if (Input.IsAnyKeyHeld) bus.FireEvent(GfxEventType.Gfx_ResetStartTime);
        if (hud != null && clock != null) {
            var now = new DateTime(ServerTimeHelperScriptMain.CurServerTime * TimeSpan.TicksPerMillisecond);
            Views.Find<Label>(hud, "Card/Clock").Text = Texts.Format(TextClock, now.ToString("HH:mm:ss"));
        }
    }

    void OnMessage(object message) {
        if (message is LoginReply) role = (LoginReply)message;
        else if (message is ClockReply) clock = (ClockReply)message;
        else if (message is EnterSceneReply) arrival = (EnterSceneReply)message;
    }

    /// Moves the start screen's bar from one value towards another.
    void MoveBar(float from, float to) {
        bus.FireEvent(GfxEventType.Gfx_RefreshUpdateUIProgress, from, to);
    }

    void Say(int textId, params object[] arguments) {
        if (login != null) Views.Find<Label>(login, "Status").Text = Texts.Format(textId, arguments);
    }

    void ShowCard() {
        Views.Find<Label>(hud, "Card/Welcome").Text = Texts.Format(TextWelcome, role.name);
        Views.Find<Label>(hud, "Card/Travellers").Text = Texts.Format(TextTravellers, arrival.travellers);
    }

    void OnPress(string button, Action pressed) {
        EventListener.Of(Views.Find(hud, button)).onClick += go => pressed();
    }

    void SwitchQuality() {
        scenery.SetQuality(!scenery.IsHighQuality);
        Label text = Views.Find<Label>(hud, "Graphics/Text");
        text.mTextID = scenery.IsHighQuality ? TextHighQuality : TextLowQuality;
        text.Text = Texts.Format(text.mTextID);
    }

    /// Power saving: the screen dims under a veil and the camera looks up to the sky, until a touch.
    void Rest(bool isResting) {
        Log.Info(isResting ? "### The traveller rests" : "### The traveller wakes");
        Views.Find(hud, "Rest").SetActive(isResting);
        PowerSavingModel saving = Views.Find<PowerSavingModel>(hud, "PowerSaving");
        if (isResting) saving.SetCameraPowerSaving(true);
        else saving.ResetCamera();
    }

    void OnJournalShown(bool isShown) {
        hud.SetActive(!isShown);
        scenery.BlurBehindView(isShown);
    }

    void OnLanguageChanged() {
        Texts.Relabel(hud);
        ShowCard();
    }
}
