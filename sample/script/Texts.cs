using System.Collections;
using System.Collections.Generic;
using Brindle;
using Vantor;

/// <summary>The tables of the player's language, and the texts that views show from them.</summary>
public static class Texts {
    /// Reads the texts and the tables that the game needs from the table bundle of the current language.
    public static IEnumerator Load() {
        bool isRead = false;
        TablesLoadTask._actExecute = task => {
            DataInstance<Tab_StrDictionary>.Instance.Load(task.ReadTxtTable("Client/StrDictionary.txt"));
            DataInstance<Tab_UIInfo>.Instance.Load(task.ReadTxtTable("Client/UIInfo.txt"));
            DataInstance<Tab_SceneClass>.Instance.Load(task.ReadTxtTable("Public/SceneClass.txt"));
            isRead = true;
        };
        GfxLogicBrige.Instance.ABManager.AddLoadTask(new TablesLoadTask(LanguageMgr.Inst.GetDataTbABPath()));
        yield return new Until(() => isRead);
    }

    public static string Format(int textId, params object[] arguments) {
        return string.Format(DataInstance<Tab_StrDictionary>.Instance.GetDataById(textId).StrDictionary, arguments);
    }

    /// Gives every label of the view that takes its text by id the text of the language now read.
    public static void Relabel(SceneObject view) {
        foreach (Label label in view.GetAllInChildren<Label>(true)) {
            if (label.mTextID > 0) label.Text = Format(label.mTextID);
        }
    }
}
