using System;
using System.Collections;
using Brindle;
using Vantor;

/// <summary>
/// The sample game, from the start screen to the meadow. Each step waits for the one before: the tables
/// of the player's language, the scene, the login view, the SDK's login, the game server, its clock, and
/// the traveller, whose model comes from the CDN on demand.
/// </summary>
public class Journey {
    const int FirstScene = 1001;
    const int LoginView = 1, HudView = 2;
    const int TextLoggingIn = 2, TextConnecting = 3, TextEntering = 4, TextWelcome = 5, TextClock = 6,
              TextTravellers = 7, TextLost = 8;

    readonly GfxLogicBrige shared = GfxLogicBrige.Instance;
    readonly GfxEventManager bus = GfxLogicBrige.GfxEventManager;
    readonly NetWorkHelper net = NetWorkHelper.Instance;

    string account;  // Who the SDK logged in.
    LoginReply role;
    ClockReply clock;
    EnterSceneReply arrival;
    SceneObject login, hud, traveller;
    bool isStartPressed;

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
        yield return LoadTables(LanguageMgr.Inst.GetDataTbABPath());
        MoveBar(0.2f, 0.6f);
        Log.Info("### The tables of " + LanguageMgr.Inst.GetCurLanguage() + " are read");

        Tab_SceneClass scene = DataInstance<Tab_SceneClass>.Instance.GetDataById(FirstScene);
        yield return LoadScene(scene);
        Log.Info("### The scene " + Scenes.ActiveName + " is open");
        yield return OpenView(LoginView, view => login = view);
        Find(login, "Version").Get<Label>().Text = "v" + shared.GameVersion;
        EventListener.Of(Find(login, "Start")).onClick += pressed => isStartPressed = true;
        yield return new Until(() => isStartPressed);

        Find(login, "Start").SetActive(false);
        Say(TextLoggingIn);
        ChanConnector.StartLogin();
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

        Vantor.Object.Destroy(login);
        yield return OpenView(HudView, view => hud = view);
        Find(hud, "Card/Welcome").Get<Label>().Text = Format(TextWelcome, role.name);
        Find(hud, "Card/Travellers").Get<Label>().Text = Format(TextTravellers, arrival.travellers);
        Quillo.Orbek.Inst.StartBgDL();
        Log.Info("### " + role.name + " is in the " + scene.Name + ": " + arrival.greeting);
    }

    /// Reads the texts and the tables that the game needs from one table bundle.
    IEnumerator LoadTables(string bundle) {
        bool isRead = false;
        TablesLoadTask._actExecute = task => {
            DataInstance<Tab_StrDictionary>.Instance.Load(task.ReadTxtTable("Client/StrDictionary.txt"));
            DataInstance<Tab_UIInfo>.Instance.Load(task.ReadTxtTable("Client/UIInfo.txt"));
            DataInstance<Tab_SceneClass>.Instance.Load(task.ReadTxtTable("Public/SceneClass.txt"));
            isRead = true;
        };
        Bundles.AddLoadTask(new TablesLoadTask(bundle));
        yield return new Until(() => isRead);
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

    IEnumerator OpenView(int id, Action<SceneObject> opened) {
        SceneObject view = null;
        Tab_UIInfo info = DataInstance<Tab_UIInfo>.Instance.GetDataById(id);
        Bundles.AddLoadTask(new PrefabLoadTask(info.Path, (made, a, b, c) => view = made, Bundles.Owner));
        yield return new Until(() => view != null);
        opened(view);
    }

    IEnumerator Connect() {
        // The server list has a server a line: its id, its name, its host and its port.
        string[] server = shared.TxtServerList.Split('\n')[0].Trim().Split(' ');
        Say(TextConnecting, server[1]);
        net.ConnectServer(server[2], int.Parse(server[3]));
        yield return new Until(() => net.IsConnected);
    }

    IEnumerator Spawn(Vector3 place) {
        Bundles.AddLoadTask(new PrefabLoadTask("Models/Traveller", (made, a, b, c) => traveller = made, Bundles.Owner));
        yield return new Until(() => traveller != null);
        traveller.Transform.Position = place;
        shared.GoMainPlayer = traveller;
    }

    void OnFrame() {
        if (net.IsConnected) net.ReceiveMsg();
        if (hud != null && clock != null) {
            var now = new DateTime(ServerTimeHelperScriptMain.CurServerTime * TimeSpan.TicksPerMillisecond);
            Find(hud, "Card/Clock").Get<Label>().Text = Format(TextClock, now.ToString("HH:mm:ss"));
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
        if (login != null) Find(login, "Status").Get<Label>().Text = Format(textId, arguments);
    }

    static string Format(int textId, params object[] arguments) {
        return string.Format(DataInstance<Tab_StrDictionary>.Instance.GetDataById(textId).StrDictionary, arguments);
    }

    static SceneObject Find(SceneObject view, string path) {
        return view.Transform.Find(path).Owner;
    }
}
