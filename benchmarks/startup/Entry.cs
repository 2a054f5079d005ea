using Vantor;

/// <summary>Says in which frame the client called it, and quits a few frames later.</summary>
public class HotFixStart {
    public static void Start() {
        Log.Info("entry in frame " + Clock.Frame);
        GfxLogicBrige.GfxEventManager.FireEvent(GfxEventType.Gfx_CloseUpdateUI);
        StartCoroutineManager.inst.ProcessFun(QuitSoon());
    }

    static System.Collections.IEnumerator QuitSoon() {
        for (int i = 0; i < 10; ++i) yield return null;
        App.Quit();
    }
}
