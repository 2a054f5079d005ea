using System;
using System.Collections;
using Vantor;

/// <summary>
/// What a long session does, round after round: the meadow opens from its bundle, the traveller logs in to
/// the game server and walks in with his shadow and the screen effects, the heads-up display and the
/// journal come and go, the shadow, the graphics quality and the sprint's blur switch on and off, and then
/// the connection closes and the scene changes to an empty one. Each round ends there with the garbage collected, and says so.
/// </summary>
public class HotFixStart {
    public static void Start() {
        StartCoroutineManager.inst.ProcessFun(new Soak().Run());
    }
}

class Soak {
    readonly NetWorkHelper net = NetWorkHelper.Instance;
    readonly Scenery scenery = new Scenery();
    object reply;  // The game server's latest answer.
    int rounds;

    public IEnumerator Run() {
        Messages.Register(net.ProtoNetSerializeHelper);
        net.m_ActOnConnect = () => net.IsConnected = true;
        net.m_ActOnDisConnect = why => net.IsConnected = false;
        net.ShowConnectFail = why => Log.Error("Cannot reach the game server: " + why);
        net.m_ActProcessData = message => reply = message;

        LanguageMgr.Inst.AutoSetLanguage();
        yield return Texts.Load();
        while (true) yield return Round();
    }

    IEnumerator Round() {
        string meadow = null;
        GfxLogicBrige.Instance.ABManager.AddLoadTask(new SceneLoadTask("/Scene/Meadow", name => meadow = name, "Meadow"));
        yield return new Until(() => meadow != null);
        yield return Scenes.LoadAsync(meadow);

        yield return Connect();
        yield return Ask(new LoginRequest { account = "soak", token = "soak" });
        var role = (LoginReply)reply;
        yield return Ask(new ClockRequest { clientTime = ServerTimeHelperScriptMain.CurLocalTime });
        yield return Ask(new EnterSceneRequest { sceneId = role.sceneId });

        SceneObject traveller = null, hud = null, journal = null;
        AssetBundleManager bundles = GfxLogicBrige.Instance.ABManager;
        bundles.AddLoadTask(new PrefabLoadTask("Models/Traveller", (made, a, b, c) => traveller = made, bundles.Owner));
        yield return new Until(() => traveller != null);
        GfxLogicBrige.Instance.GoMainPlayer = traveller;
        // The effect library and the shadow rig stay for the whole game, as they do in the sample.
        if (rounds == 0) scenery.Prepare();
        ProjectorManager.Instance.Level = 1;
        yield return Views.Open(Views.Hud, view => hud = view);
        scenery.Sprint();
        yield return Frames(40);
        scenery.SetQuality(false);
        yield return Frames(10);
        scenery.SetQuality(true);
        yield return Views.Open(Views.Journal, view => journal = view);
        scenery.BlurBehindView(true);
        yield return Frames(20);
        scenery.BlurBehindView(false);
        Vantor.Object.Destroy(journal);
        Vantor.Object.Destroy(hud);

        ProjectorManager.Instance.Level = 0;
        net.CloseConnect();
        yield return Scenes.LoadAsync("Between");
        // Bundles that nothing uses go in a sweep every few seconds; at a scene change a game sweeps at
        // once, which also leaves each round's end in the same state.
        bundles.CheckUnusedBundle(true);
        GC.Collect();
        GC.WaitForPendingFinalizers();
        Log.Info("soak round " + ++rounds);
        // The test measures in this frame, so the next round, which starts reading the meadow's bundle on
        // the pool at once, waits for the next.
        yield return null;
    }

    IEnumerator Connect() {
        // The server list has a server a line: its id, its name, its host and its port.
        string[] server = GfxLogicBrige.Instance.TxtServerList.Split('\n')[0].Trim().Split(' ');
        net.ConnectServer(server[2], int.Parse(server[3]));
        yield return new Until(() => net.IsConnected);
    }

    /// Sends a request and waits for the answer, which the caller finds in `reply`.
    IEnumerator Ask(object request) {
        reply = null;
        net.SendMessage(request);
        yield return new Until(() => {
            net.ReceiveMsg();
            return reply != null;
        });
    }

    static IEnumerator Frames(int count) {
        for (int i = 0; i < count; ++i) yield return null;
    }
}
