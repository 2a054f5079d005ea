using System;
using System.Collections;
using System.Globalization;
using Vantor;

/// <summary>
/// The traveller's journal. Its tabs show a ranking of thousands of travellers in a list that keeps only the
/// rows it shows, the satchel in a list whose few cards wrap round, and the traveller in a clipped portrait
/// with a might that counts up when he trains. Its language switch reads the tables of another language.
/// </summary>
public class Journal {
    const int RankingSize = 3000, SatchelSize = 24, FirstItem = 101, Languages = 6;
    const int TextName = 17, TextSteps = 18;
    const long MightAtFirst = 98765, MightOfATraining = 250000;
    const float CountingTime = 1.2f;

    static readonly Color[] ItemColours = {
        new Color(0.91f, 0.36f, 0.33f, 1), new Color(0.87f, 0.68f, 0.42f, 1), new Color(0.55f, 0.74f, 0.49f, 1),
        new Color(0.98f, 0.62f, 0.25f, 1), new Color(0.52f, 0.66f, 0.85f, 1), new Color(0.72f, 0.58f, 0.45f, 1),
        new Color(0.45f, 0.70f, 0.45f, 1), new Color(0.80f, 0.74f, 0.52f, 1), new Color(0.92f, 0.92f, 0.96f, 1),
        new Color(0.85f, 0.72f, 0.30f, 1) };

    readonly string traveller;
    readonly Action<bool> shown;
    readonly Action languageChanged;
    SceneObject view;
    UIList ranking;
    UIWrapContentHelper satchel;
    long might = MightAtFirst;

    /// <param name="shown">Called as the journal opens (true) and closes.</param>
    /// <param name="languageChanged">Called once the tables of another language are read.</param>
    public Journal(string traveller, Action<bool> shown, Action languageChanged) {
        this.traveller = traveller;
        this.shown = shown;
        this.languageChanged = languageChanged;
    }

    public IEnumerator Open() {
        if (view == null) {
            yield return Views.Open(Views.Journal, made => view = made);
            Build();
        }
        view.SetActive(true);
        shown(true);
    }

    public void Close() {
        view.SetActive(false);
        shown(false);
    }

    void Build() {
        EventListener.Of(Views.Find(view, "Window/Close")).onClick += pressed => Close();
        SceneObject tabs = Views.Find(view, "Window/Strip/Tabs");
        Page(tabs, "RankingTab", "Window/Ranking", FillRanking);
        Page(tabs, "SatchelTab", "Window/Satchel", FillSatchel);
        Page(tabs, "TravellerTab", "Window/Traveller", FillPortrait);
        // In a scene the strip highlights no tab itself; the chosen tab's page control shows that it is chosen.
        TabController strip = Views.Find<TabController>(view, "Window/Strip");
        strip.delTabChanged = tab => tab.Owner.Get<UIPageControl>().SetActive();
        strip.ChangeTab("RankingTab");
        for (int i = 0; i < Languages; ++i) {
            LANGUAGE language = (LANGUAGE)i;
            Views.Find<ProUIButton>(view, "Window/Languages/Language" + i).onClickObj =
                button => StartCoroutineManager.inst.ProcessFun(Switch(language));
        }
        MarkLanguage();
    }

    /// A tab shows its page, which is filled when it is first shown.
    void Page(SceneObject tabs, string tab, string page, Action fill) {
        Views.Find<UIPageControl>(tabs, tab).InitControl(Views.Find(view, page), () => fill(), null, null);
    }

    void FillRanking() {
        ranking = Views.Find<UIList>(view, "Window/Ranking/List/Rows");
        ranking.Init(ShowRank, (row, index) => Log.Info("### The journal shows traveller " + (index + 1)));
        ranking.RefreshData(RankingSize);
    }

    /// The sample has no ranking service: its travellers and their steps are made up from the rank.
    void ShowRank(SceneObject row, int index) {
        int rank = index + 1;
        Views.Find<Label>(row, "Rank").Text = rank.ToString("N0", CultureInfo.InvariantCulture);
        Views.Find<Label>(row, "Name").Text = Texts.Format(TextName, (rank * 7919) % 1000);
        long steps = 4200000L / (rank + 9) * 10;
        Views.Find<Label>(row, "Steps").Text = Texts.Format(TextSteps, steps.ToString("N0", CultureInfo.InvariantCulture));
        row.Get<Sprite>().Color = rank % 2 == 0 ? new Color(0.17f, 0.18f, 0.32f, 1) : new Color(0.21f, 0.22f, 0.38f, 1);
    }

    void FillSatchel() {
        satchel = UIWrapContentHelper.Create(Views.Find<UICustomWrapContent>(view, "Window/Satchel/Cards/Wrap"));
        satchel.OnRenderEvent = ShowItem;
        satchel.SetInvertOrder(true);
        satchel.Refresh(SatchelSize);
    }

    void ShowItem(SceneObject card, int index) {
        int item = index % ItemColours.Length;
        Views.Find<Label>(card, "Name").Text = Texts.Format(FirstItem + item);
        Views.Find<Label>(card, "Count").Text = "× " + (index * 3 % 7 + 1);
        Views.Find<Sprite>(card, "Icon").Color = ItemColours[item];
    }

    void FillPortrait() {
        Views.Find<Label>(view, "Window/Traveller/Portrait/Name").Text = traveller;
        Label value = Views.Find<Label>(view, "Window/Traveller/Value");
        TweenCombatText.Begin(value, 0, might);
        Views.Find<ProUIButton>(view, "Window/Traveller/Train").onClickObj = button => {
            might += MightOfATraining;
            TweenCombatText.Begin(value, CountingTime, might);
        };
    }

    IEnumerator Switch(LANGUAGE language) {
        LanguageMgr.Inst.SetLanguage(language);
        yield return Texts.Load();
        Texts.Relabel(view);
        if (ranking != null) ranking.RefreshData(RankingSize);
        if (satchel != null) satchel.Refresh(SatchelSize);
        MarkLanguage();
        languageChanged();
        Log.Info("### The journal is in " + language);
    }

    void MarkLanguage() {
        for (int i = 0; i < Languages; ++i) {
            bool isCurrent = i == (int)LanguageMgr.mCurLang;
            Views.Find<ProUIButton>(view, "Window/Languages/Language" + i)
                .SetState(isCurrent ? ProUIButton.State.Selected : ProUIButton.State.Normal);
        }
    }
}
