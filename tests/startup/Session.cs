using Vantor;

/// <summary>Logs in, pays and leaves, each on the SDK's answer to the step before.</summary>
public class HotFixStart {
    public static void Start() {
        GfxEventManager bus = GfxLogicBrige.GfxEventManager;
        bus.RegisterEvent(GfxEventType.Gfx_SDKLoginSuccess, (string account) => {
            Log.Info("logged in " + account + " on " + AndroidFuction.CallVantorPlayerActivityMethod<string>("getSn"));
            ChanConnector.Pay("sword", 1001, 1, 6, null, 0, "r", 1, "n", "s", "sn", "0", "p", null, "1");
        });
        bus.RegisterEvent(GfxEventType.Gfx_OnPayCallBack, (string product) => {
            Log.Info("bought " + product);
            ChanConnector.ExitGame();
        });

        VantorInvoke hooks = VantorInvoke.Instance;
        hooks.ActUpdate = () => {
            hooks.ActUpdate = null;
            hooks.ActLateUpdate += ChanConnector.StartLogin;
            hooks.ActLateUpdate += () => hooks.ActLateUpdate = null;
        };
        hooks.ActOnApplicationPause = isPaused => Log.Info("paused " + isPaused + " " + ChanConnector.GetJsonData().Count);
        hooks.ActOnApplicationQuit = () => Log.Info("quit after " + ChanConnector.GetJsonData()["event_type"]);
    }
}
