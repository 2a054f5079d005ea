using Vantor;

/// <summary>Reads the read-outs' figures while it holds a large managed array, and names bundles.</summary>
public class HotFixStart {
    static byte[] held;

    public static void Start() {
        held = new byte[64 << 20];
        held[held.Length - 1] = 1;
        OutLog.Log(123, UIFrame.GetMemoryInfo(), NcDrawFpsRect.GetMemoryInfo(), ResTool.GetAbName("Assets/BundleData/UI/Main.template"),
                   ABTest.RedirectPath("Bag"), ABTest.ASSET_TYPE.ATLAS);
        ResTool.RecordRes("Assets/BundleData/UI/Main.template");
        ResTool.FlushResToFile();
    }
}
