using Vantor;

/// <summary>Fills a list of the view, and counts a number up when its button is clicked.</summary>
public class HotFixStart {
    public static void Start() {
        SceneObject view = SceneObject.Find("View");
        UIList list = view.GetInChildren<UIList>(true);
        list.Init((row, index) => row.GetInChildren<Label>().Text = "Row " + index,
                  (row, index) => OutLog.Log(1, "clicked", index));
        list.RefreshData(100);

        Label counter = SceneObject.Find("Counter").Get<Label>();
        ProUIButton button = SceneObject.Find("Button").Get<ProUIButton>();
        button.onClickObj = clicked => TweenCombatText.Begin(counter, 0, 123456789);
    }
}
