using Brindle;
using Vantor;

/// <summary>Reads a table and a view from bundles, and shows one in the other.</summary>
public class HotFixStart {
    public static void Start() {
        TablesLoadTask._actExecute = OnTables;
        GfxLogicBrige.Instance.ABManager.AddLoadTask(new TablesLoadTask("Tables/Pack"));
    }

    static void OnTables(TablesLoadTask task) {
        DataInstance<Tab_StrDictionary>.Instance.Load(task.ReadTxtTable("Client/StrDictionary.txt"));
        SceneObject owner = SceneObject.Find("Holder");
        GfxLogicBrige.Instance.ABManager.AddLoadTask(new PrefabLoadTask("Greeting", OnView, owner, 7));
    }

    static void OnView(SceneObject view, object textId, object unused, object alsoUnused) {
        view.Transform.SetParent(SceneObject.Find("Holder").Transform, false);
        Label label = view.Get<Label>();
        label.Text = DataInstance<Tab_StrDictionary>.Instance.GetDataById((int)textId).StrDictionary;
        EventListener.Of(view).onClick += clicked => label.Color = Color.Green;
        using (new YbWatchDog("showing")) OutLog.Log(123, "shown", textId);
    }
}
