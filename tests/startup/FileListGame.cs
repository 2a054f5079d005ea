using System.Collections;
using Vantor;

/// <summary>Closes the start screen, says what the file-list road left it, and quits.</summary>
public class HotFixStart {
    public static void Start() {
        GfxEventManager events = GfxLogicBrige.GfxEventManager;
        events.FireEvent(GfxEventType.Gfx_CloseUpdateUI);
        StartCoroutineManager.inst.ProcessFun(Report());
    }

    static IEnumerator Report() {
        GfxLogicBrige shared = GfxLogicBrige.Instance;
        SceneObject view = null;
        shared.ABManager.AddLoadTask(new PrefabLoadTask("View", (loaded, a, b, c) => view = loaded, shared.ABManager.Owner));
        yield return new Until(() => view != null && shared.TxtServerList != "");

        string zipped = GZipUtil.Compress(GZipUtil.Compress("zip", true), false);
        bool isNewer = ResDownload.IsNewDllVersion("2.0.1.0", "1.0.5.0");
        Log.Info($"game {shared.GameVersion} {view.Tag} {shared.TxtServerList} {shared.IsJITOnDemand} {shared.UseAsemblyRelect} {isNewer} {zipped}");
        App.Quit();
    }
}
