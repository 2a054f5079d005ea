using System;
using System.Collections;
using System.Collections.Generic;
using Brindle;
using Language;
using Vantor;

public class HotFixStart {
    public static void Start() { }
}

/// <summary>
/// What bundles, load tasks, tables, languages and the script host open to the script. `Names` is never
/// run: it fails to compile when a member is missing, misnamed or of another type. `Run` checks what
/// only running shows.
/// </summary>
public static class ReachContent {
    /// <summary>The value, as the type asked for: a member of another type does not compile.</summary>
    static T Is<T>(T value) => value;

    static void Same<T>(T actual, T expected, string what) {
        if (!Equals(actual, expected)) throw new Exception($"{what}: expected <{expected}>, got <{actual}>");
    }

    static void Names(SceneObject view, LoadTask task, AssetBundleLoader loader, TextureWidget widget) {
        // The bundle manager, its records and loaders.
        AssetBundleManager manager = Is<AssetBundleManager>(GfxLogicBrige.Instance.ABManager);
        Is<Action<LoadTask>>(manager.AddLoadTask);
        Is<Action<LoadTask>>(manager.PreLoadTask);
        Is<Action<SceneObject>>(manager.Recycle);
        Is<Action<AssetBundleLoader, bool>>(manager.RemoveLoader);
        Is<bool>(manager.isCurrentLoading);
        manager.IsABMod = Is<bool>(manager.IsABMod);
        AssetBundleInfo record = Is<AssetBundleInfo>(loader.bundleInfo);
        loader.bundleInfo = record;
        Is<Action>(loader.Release);
        record.minLifeTime = Is<float>(record.minLifeTime);
        Is<Action<int>>(record.ResetChildLifeTimeAfterPreload);
        Is<Vantor.Object>(record.mainObject);
        Is<int>(ABCacheTIme.CACHETIME_10 + ABCacheTIme.CACHETIME_30 + ABCacheTIme.CACHETIME_60 +
                ABCacheTIme.CACHETIME_120 + ABCacheTIme.CACHETIME_240 + ABCacheTIme.CACHETIME_360 +
                ABCacheTIme.CACHETIME_PERMANENT + ABCacheTIme.CACHETIME_1);

        // Load tasks: the base, the constructors and the hooks.
        task.ABLoader = Is<AssetBundleLoader>(task.ABLoader);
        task.InstGO = Is<SceneObject>(task.InstGO);
        task.Path = Is<string>(task.Path);
        var tables = new TablesLoadTask("Tables/Pack");
        TablesLoadTask._actExecute = Is<Action<TablesLoadTask>>(TablesLoadTask._actExecute);
        TablesLoadTask.m_abLoader = Is<AssetBundleLoader>(TablesLoadTask.m_abLoader);
        Is<Func<string, string>>(tables.ReadTxtTable);
        new AnimationLoadTask("Anim/Walk", (name, animation, id, isFirst, path) => { }, "walk", 1, view);
        new StoryAnimationLoadTask("Story/1");
        StoryAnimationLoadTask._actExecute = Is<Action<SceneObject>>(StoryAnimationLoadTask._actExecute);
        var prefab = new PrefabLoadTask("UI/Item", (shown, a, b, c) => { }, view, 1, 2, 3);
        prefab.m_delUIItemLoad = Is<UILoadTask.OnLoadUIItemDelegate>(prefab.m_delUIItemLoad);
        var ui = new UILoadTask("UI/Bag", null, (isShown, parameters) => { }, new object[0]);
        UILoadTask._actExecute = Is<Action<UILoadTask>>(UILoadTask._actExecute);
        ui.m_UIPathData = Is<object>(ui.m_UIPathData);
        ui.m_OnOpen = Is<UILoadTask.OnOpenUIDelegate>(ui.m_OnOpen);
        ui.m_Param = Is<object[]>(ui.m_Param);
        var effect = new EffectLoadTask("Effect/Fire", view, "key", (go, data) => { }, null, 0, 5, t => { }, view);
        effect.m_Param = Is<object>(effect.m_Param);
        effect.m_delPlayEffect = Is<EffectLoadTask.PlayEffectDelegate>(effect.m_delPlayEffect);
        effect.m_EffectKey = Is<object>(effect.m_EffectKey);
        effect.m_Data_param = Is<object>(effect.m_Data_param);
        effect.m_DelayTime = Is<int>(effect.m_DelayTime);
        effect.m_DeleteTime = Is<int>(effect.m_DeleteTime);
        effect.m_ParentObj = Is<SceneObject>(effect.m_ParentObj);
        var model = new CharModelLoadTask("Model/Hero", 7, view, (name, go, a, b, c) => { });
        CharModelLoadTask._actExecute = Is<Action<CharModelLoadTask>>(CharModelLoadTask._actExecute);
        model.m_eModelType = Is<int>(model.m_eModelType);
        model.m_objParent = Is<SceneObject>(model.m_objParent);
        model.m_Param1 = Is<object>(model.m_Param1);
        model.m_Param2 = Is<object>(model.m_Param2);
        model.m_Param3 = Is<object>(model.m_Param3);
        model.m_delFun = Is<CharModelLoadTask.LoadSingleFinish>(model.m_delFun);
        var sound = new SoundLoadtask("Sound/Click");
        SoundLoadtask._actExecute = Is<Action<SoundLoadtask>>(SoundLoadtask._actExecute);
        sound.TabInfo = Is<object>(sound.TabInfo);
        sound.DelFun = Is<SoundLoadtask.GetSoundClipDelegate>(sound.DelFun);
        sound.ClipParam = Is<object>(sound.ClipParam);
        new TexutrueLoadTask("Icon/1001.png", widget, () => { });
        var preload = new PreloadRsTask("UI/Main", 30);
        preload.m_ABLoader = Is<AssetBundleLoader>(preload.m_ABLoader);
        Is<bool>(preload.Finished);
        var scene = new SceneLoadTask("Scene/Meadow", name => { }, "Meadow");
        scene.m_ABLoader = Is<AssetBundleLoader>(scene.m_ABLoader);
        new TextureNotUITextureLoadTask("Texture/Sky", (texture, a, b, c) => { }, view, 1, 2, 3);
        new AssetLoadTask("Data/Curve", (asset, parameter) => { }, view, 1);

        // Records that travel with the tasks.
        var clip = new SoundClip();
        clip.Audioclip = Is<AudioClip>(clip.Audioclip);
        clip.m_priority = Is<short>(clip.m_priority);
        clip.m_path = Is<string>(clip.m_path);
        clip.m_minDistance = Is<float>(clip.m_minDistance);
        clip.m_volume = Is<float>(clip.m_volume);
        clip.m_delay = Is<float>(clip.m_delay);
        clip.m_panLevel = Is<float>(clip.m_panLevel);
        clip.m_spread = Is<float>(clip.m_spread);
        clip.m_isLoop = Is<bool>(clip.m_isLoop);
        clip.m_curMaxPlayingCount = Is<int>(clip.m_curMaxPlayingCount);
        clip.m_uID = Is<int>(clip.m_uID);
        clip.m_IsSceneBGM = Is<bool>(clip.m_IsSceneBGM);
        clip.m_LastActiveTime = Is<float>(clip.m_LastActiveTime);
        var clipParam = new SoundClipParam(0.5f);
        clipParam = new SoundClipParam(3, 0.1f, 0.2f);
        clipParam.m_volumeFactor = Is<float>(clipParam.m_volumeFactor);
        clipParam.m_fadeOutTime = Is<float>(clipParam.m_fadeOutTime);
        clipParam.m_fadeInTime = Is<float>(clipParam.m_fadeInTime);
        clipParam.m_clipID = Is<int>(clipParam.m_clipID);
        var item = new PrefabItem();
        item.mPrefab = Is<SceneObject>(item.mPrefab);
        item.mRootTr = Is<Transform>(item.mRootTr);
        item.compName = Is<string>(item.compName);
        item.nCount = Is<int>(item.nCount);
        Is<IList<PrefabItem>>(view.Get<PrefabCollections>().mItems);

        // Tables, which the script reaches by their members.
        DataInstance<Tab_UIInfo> views = Is<DataInstance<Tab_UIInfo>>(DataInstance<Tab_UIInfo>.Instance);
        Is<Action<string>>(views.Load);
        Is<Action<string, IList<Tab_UIInfo>>>(views.Load);
        Is<Func<int, Tab_UIInfo>>(views.GetDataById);
        Is<IList<Tab_UIInfo>>(views.ListData);
        Is<DataProvider>(DataProvider.Instance);
        DataProvider.IsDelayLoad = Is<bool>(DataProvider.IsDelayLoad);
        DataProvider.UseThreadleep = Is<bool>(DataProvider.UseThreadleep);
        DataProvider.OnCollectDataType = Is<Action<Type>>(DataProvider.OnCollectDataType);
        DataProvider.OnInvaildDataEvent = Is<Action<Type, int, int>>(DataProvider.OnInvaildDataEvent);
        DataProvider.Instance.IsOnlineLoad = Is<bool>(DataProvider.Instance.IsOnlineLoad);
        DataProvider.Instance.HasLoadServerListConfig = Is<bool>(DataProvider.Instance.HasLoadServerListConfig);
        DataProvider.Instance.logHandler = Is<Action<string, object[]>>(DataProvider.Instance.logHandler);
        Tab_Atlas atlas = DataInstance<Tab_Atlas>.Instance.GetDataById(1);
        Is<string>(atlas.Name + atlas.Path + atlas.Id + atlas.Type + atlas.Index);
        Tab_StrDictionary text = DataInstance<Tab_StrDictionary>.Instance.GetDataById(1);
        Is<string>(text.StrDictionary + text.Id);
        Tab_UISubPanelPath subPanel = DataInstance<Tab_UISubPanelPath>.Instance.GetDataById(1);
        Is<string>(subPanel.Path + subPanel.ID);
        Tab_UIInfo info = views.GetDataById(1);
        Is<bool>(info.IsMainAsset && info.DestroyOnUnload && info.BlurBg && info.IsShowJuHua && info.bFullPanel &&
                 info.OpenUILight);
        Is<int>(info.Id + info.Type + info.Layer + info.AnimationType + info.NoShowSceneId + info.DiamondTabCount);
        Is<string>(info.Name + info.Path + info.GroupName);
        Is<IList<string>>(info.DiamondTabDefaultSpriteList);
        Is<IList<string>>(info.DiamondTabSelectSpriteList);
        Is<IList<string>>(info.DimondTabLabelList);
        Is<IList<string>>(info.DimondTabDesList);
        Is<IList<int>>(info.DimondTabFunctionIdList);
        Is<IList<string>>(info.CommonTitleTextList);
        Is<IList<int>>(info.MoreInfoTitleIdList);
        Is<IList<int>>(info.MoreInfoContentIdList);
        Tab_SceneClass place = DataInstance<Tab_SceneClass>.Instance.GetDataById(1);
        Is<int>(place.SceneID + place.IsCanUseXp + place.IsCanUseLight + place.IsCanTeamFollow + place.IsCanCallTeam);
        Is<IList<int>>(place.ReliveType_List);
        Is<float>(place.Entry_x + place.Entry_z + place.Entry_y + place.Entry_Rotation + place.WaitMoment);
        Is<long>(place.PowerLimit);
        Is<string>(place.ResName + place.Path + place.FirstLightMap + place.SecondLightMap + place.PowerLimitShow);
        Is<bool>(place.IsCanFly && place.IsArtifact && place.IsSpeedUpBuff);

        // Languages, template texts and label texts.
        LanguageMgr languages = Is<LanguageMgr>(LanguageMgr.Inst);
        Is<Action>(languages.AutoSetLanguage);
        Is<Action<LANGUAGE>>(languages.SetLanguage);
        Is<Func<string>>(languages.GetCurLanguage);
        Is<Func<string>>(languages.GetDataTbABPath);
        Is<Func<string>>(languages.GetDataTbForSrc);
        Is<Func<string>>(languages.GetUpdateTipPath);
        Is<Func<string>>(languages.GetPrefabLangPath);
        Is<Func<LANGUAGE, string>>(languages.GetTbPathForAB);
        Is<Func<LANGUAGE, string>>(languages.GetTbPathForSrc);
        Is<Func<LANGUAGE, string>>(languages.GetUpdateTipsPath);
        Is<Func<LANGUAGE, string>>(languages.GetPrefabLangInfoPath);
        LanguageMgr.mCurLang = Is<LANGUAGE>(LanguageMgr.mCurLang);
        PrefabLangInfoMgr texts = Is<PrefabLangInfoMgr>(PrefabLangInfoMgr.Inst);
        texts.IsLoad = Is<bool>(texts.IsLoad);
        texts.mPrefabInfoDict = Is<NativeDictionary<string, PrefabLangInfo>>(texts.mPrefabInfoDict);
        Is<Action>(texts.LoadPrefabLangInfo);
        Is<Action<string>>(texts.Load);
        Is<Action<TablesLoadTask>>(texts.OnLoadTable);
        Is<Func<string, string>>(texts.ReadTxtTable);
        Is<Action<SceneObject, string>>(texts.InitPrefabText);
        Is<Action>(texts.Dispose);
        LangMono translated = view.Get<LangMono>();
        translated.assetPath = Is<string>(translated.assetPath);
        translated.IsResetTxt = Is<bool>(translated.IsResetTxt);
        Is<Action>(translated.ResetLblTxt);
        UILabelStrDicDataProvider.GetStrDictionFromHotFix =
            Is<Func<int, string>>(UILabelStrDicDataProvider.GetStrDictionFromHotFix);
        UILabelStrDicDataProvider provider = Is<UILabelStrDicDataProvider>(UILabelStrDicDataProvider.Instance);
        Is<Func<IEnumerator>>(provider.StrDicDatatGet);
        Is<Func<int, string>>(provider.GetDataById);
        Is<NativeDictionary<int, string>>(provider.GetData());
        UILabelStrDicDataProvider.mData = Is<NativeDictionary<int, string>>(UILabelStrDicDataProvider.mData);
        Is<bool>(UILabelStrDicDataProvider.IsFinishReadTables);

        // The shared state object.
        GfxLogicBrige state = Is<GfxLogicBrige>(GfxLogicBrige.Instance);
        Is<GfxEventManager>(GfxLogicBrige.GfxEventManager);
        Is<Func<bool>>(state.IsTiShenFu);
        Is<string>(state.GameVersion);
        Is<Func<bool>>(state.IsAutoGongGao);
        Is<string>(state.DeviceSN);
        Is<string>(state.Idfa);
        state.ServerName = "";
        Is<AssetBundleManager>(state.ABManager);
        Is<Action<bool>>(state.SetIsInSky);
        state.SceneSpecialEffectState = 0;
        state.SceneSpecialModelAndEffectState = 0;
        state.GoMainPlayer = Is<SceneObject>(state.GoMainPlayer);
        state.OutOfAutoOnMainMissionLevel = false;
        Is<Func<bool>>(state.IsBoneMotion);
        Is<Action<bool>>(state.SetIsBoneMotion);
        state.ButtonSoundVolume = 0f;
        state.CurSceneId = 0;
        state.CameraEffectManager = Is<CameraEffectManager>(state.CameraEffectManager);
        Is<Func<string>>(state.GetClientVersion);
        Is<Func<int>>(state.GetCodeVersion);
        state.IsAutocombat = false;
        Is<IList<float>>(state.SceneCullParams);
        Is<SceneLogic>(state.SceneLogic);
        state.FirstLightMap = "";
        state.SecLightMap = "";
        state.EnableSFX = false;
        Is<Func<List<Type>>>(state.GetHotfixTypes);
        Is<Action>(state.ResetAppDomin);
        state.MenPai = 0;
        state.IsFitting = Is<bool>(state.IsFitting);
        Is<Func<bool>>(state.IsShowGMBtn);
        Is<bool>(GfxLogicBrige.IsInDemo);
        Is<string>(state.MacAddr);
        Is<Action<bool>>(state.SetIsMoving);
        state.NavAgent = null;
        state.MainPlayerDie = false;
        Is<Action<bool>>(state.SetIsMount);
        Is<Action<bool>>(state.SetIsBloodAwaken);
        state.IsFittingMount = false;
        state.CurMainMissionId = 0;
        state.GameStartTime = Is<float>(state.GameStartTime);
        state.TxtMaintainInfo = Is<string>(state.TxtMaintainInfo);
        state.UMID = Is<string>(state.UMID);
        state.GetSoundVolume = Is<Func<string, float>>(state.GetSoundVolume);
        state.TxtSecServerList = Is<string>(state.TxtSecServerList);
        state.TxtServerList = Is<string>(state.TxtServerList);
        state.TxtNoticeList = Is<string>(state.TxtNoticeList);
        state.UseTcp = Is<bool>(state.UseTcp);
        state.IsShowGM = Is<bool>(state.IsShowGM);
        state.IsSceneLoading = Is<bool>(state.IsSceneLoading);

        // The event bus, in the forms that the script registers, unregisters and fires.
        GfxEventManager bus = GfxLogicBrige.GfxEventManager;
        const GfxEventType any = GfxEventType.Gfx_ShowTips;
        bus.RegisterEvent(any, Is<GfxMyEventHandler>(() => { }));
        bus.RegisterEvent(any, Is<GfxMyEventHandler<int>>(a => { }));
        bus.RegisterEvent(any, Is<GfxMyEventHandler<bool>>(a => { }));
        bus.RegisterEvent(any, Is<GfxMyEventHandler<int, int>>((a, b) => { }));
        bus.RegisterEvent(any, Is<GfxMyEventHandler<float, bool>>((a, b) => { }));
        bus.RegisterEvent(any, Is<GfxMyEventHandler<Vector3>>(a => { }));
        bus.RegisterEvent(any, Is<GfxMyEventHandler<bool, int, string>>((a, b, c) => { }));
        bus.RegisterEvent(any, Is<GfxMyEventHandler<int, float, USUIShowDialog>>((a, b, c) => { }));
        bus.RegisterEvent(any, Is<GfxMyEventHandler<string>>(a => { }));
        bus.RegisterEvent(any, Is<GfxMyEventHandler<SceneObject>>(a => { }));
        bus.RegisterEvent(any, Is<GfxMyEventHandler<List<SceneObject>>>(a => { }));
        bus.RegisterEvent(any, Is<GfxMyEventHandler<USGameSetWing>>(a => { }));
        bus.RegisterEvent(any, Is<GfxMyEventHandler<SceneObject, SceneObject>>((a, b) => { }));
        bus.RegisterEvent(any, Is<GfxMyEventHandler<SceneObject, ModifyDataGroup[], SceneObject>>((a, b, c) => { }));
        bus.RegisterEvent(any, Is<GfxMyEventHandler<SceneObject, List<string>, USGameSetMainPlayer>>((a, b, c) => { }));
        bus.RegisterEvent(any, Is<GfxMyEventHandler<SceneObject, string, Camera>>((a, b, c) => { }));
        bus.UnRegisterEvent(any, Is<GfxMyEventHandler>(() => { }));
        bus.UnRegisterEvent(any, Is<GfxMyEventHandler<string>>(a => { }));
        bus.UnRegisterEvent(any, Is<GfxMyEventHandler<float, bool>>((a, b) => { }));
        bus.UnRegisterEvent(any, Is<GfxMyEventHandler<bool, int, string>>((a, b, c) => { }));
        bus.FireEvent(any);
        bus.FireEvent(any, 1, 2);
        bus.FireEvent(any, true);
        bus.FireEvent(any, 0.5f, 1f);

        // Hooks, switches and the routine host.
        VantorInvoke hooks = Is<VantorInvoke>(VantorInvoke.Instance);
        hooks.ActUpdate = Is<Action>(hooks.ActUpdate);
        hooks.ActLateUpdate = Is<Action>(hooks.ActLateUpdate);
        hooks.ActOnApplicationQuit = Is<Action>(hooks.ActOnApplicationQuit);
        hooks.ActOnApplicationPause = Is<Action<bool>>(hooks.ActOnApplicationPause);
        Is<VantorPlayerInvoke>(VantorPlayerInvoke.Instance);
        Is<bool[]>(new[] {
            VantorPlayerInvoke.IsPoolUpdate, VantorPlayerInvoke.IsCameraLateUpdate, VantorPlayerInvoke.IsWuhunCheck,
            VantorPlayerInvoke.IsSoundUpdate, VantorPlayerInvoke.IsDelaItemDel, VantorPlayerInvoke.IsAutoPath,
            VantorPlayerInvoke.IsMissionUpdate, VantorPlayerInvoke.IsWeatherUpdate, VantorPlayerInvoke.IsMapAutoPath,
            VantorPlayerInvoke.IsEffectManager, VantorPlayerInvoke.IsObjUpdate, VantorPlayerInvoke.IsNetworkTick,
            VantorPlayerInvoke.IsActiveScene, VantorPlayerInvoke.IsRedUpdate, VantorPlayerInvoke.IsUIUpdate,
            VantorPlayerInvoke.IsFrameCheck, VantorPlayerInvoke.ActSceneLateUpdate, VantorPlayerInvoke.ObjLateUpdate,
            VantorPlayerInvoke.MoBaiCheck, VantorPlayerInvoke.DelayOnItemAdd, VantorPlayerInvoke.DelayOnItemDel,
            VantorPlayerInvoke.CacheSEUPdate, VantorPlayerInvoke.CmpUPdate, VantorPlayerInvoke.AppBackCheck,
            VantorPlayerInvoke.TimerCheck});
        StartCoroutineManager.inst = Is<StartCoroutineManager>(StartCoroutineManager.inst);
        Is<Func<IEnumerator, RunningRoutine>>(StartCoroutineManager.inst.ProcessFun);
        Is<Func<IEnumerator, bool>>(StartCoroutineManager.inst.RemoveCoroute);
        Is<Action<RunningRoutine>>(StartCoroutineManager.inst.StopCor);

        // The start screen, the intro video and the scene helper.
        Is<Action>(UpdateUILogic.RequestConfig);
        Is<Func<bool>>(UpdateUILogic.CanVisitCDN);
        VideoPlayerControl video = view.Get<VideoPlayerControl>();
        Is<Action>(video.BeginVideoPlayer);
        Is<Action>(video.EndVideoPlayer);
        Is<Action<float>>(video.SetVideoPlayerSoundVolume);
        video.videoPlayer = Is<VideoPlayer>(video.videoPlayer);
        Is<Func<int>>(SceneHelper.GetCurActiveSceneIndex);
        Is<SceneHandle>(SceneHelper.GetCurActiveScene());

        // Build flags, addresses, settings.
        Is<Func<bool>[]>(new Func<bool>[] {
            EnvUtils.IsVantor_Editor, EnvUtils.IsEDITOR_ABMOD, EnvUtils.IsDEVELOPMENT_BUILD, EnvUtils.IsVANTOR_STANDALONE,
            EnvUtils.IsGXSelfNoUQ, EnvUtils.IsVANTOR_IOS, EnvUtils.IsGXJW, EnvUtils.IsVANTOR_ANDROID,
            EnvUtils.IsCustomAccout, EnvUtils.IsHotFix, EnvUtils.IsKorbit_ARM64, EnvUtils.IsVANTOR_IPHONE,
            EnvUtils.IsLowiOS, EnvUtils.ShowVoiceBtn});
        URLConfig addresses = Is<URLConfig>(URLConfig.Instance);
        Is<Func<string>>(addresses.GetCDNURL);
        Is<string>(addresses.SvrLstURL);
        Is<string>(GfxPlayerPrefsData.LastAccount);
        Is<int>(GfxPlayerPrefsData.BigSkillCamAnim);
        Is<int>(GfxPlayerPrefsData.CombatShakeCamera);
        GfxPlayerPrefsData.RoleName = "";
        GfxPlayerPrefsData.LastLevel = 0;
        GfxPlayerPrefsData.CurGuid = 0L;

        // Helpers.
        Is<Func<Vector3, SceneObject, bool>>(GfxUtils.IsHitVisibal);
        Is<Func<byte[], int, bool>>(BitOperator.GetBitFlag);
        Is<Func<byte[], int, bool, bool>>(BitOperator.SetBitFlag);
        Is<Func<int, int, bool>>(BitOperator.GetBitFlag);
        Is<Func<int, int, bool, int>>(BitOperator.SetBitFlag);
        Is<Func<long, int, bool>>(BitOperator.GetBitFlag);
        Is<Func<long, int, bool, long>>(BitOperator.SetBitFlag);
        var timer = new MyTimer();
        Is<Func<bool>>(timer.IsSetTimer);
        Is<Action<long, long>>(timer.BeginTimer);
        Is<Func<long, bool>>(timer.CountingTimer);
        var nav = new NavHelper();
        Is<Func<Vector3>>(nav.GetVector3Zero);
        Is<Func<float, float, float, Vector3>>(nav.GetNewV3);
        Is<Func<Vector3>>(nav.GetVector3Up);
        Is<Func<Vector3, float>>(nav.GetNavSampleHeight);
        Is<int[]>(new[] {
            LayerConst.None, LayerConst.Default, LayerConst.TransparentFX, LayerConst.IgnoreRaycast,
            LayerConst.PlayerNoShadow, LayerConst.Water, LayerConst.UI, LayerConst.NoBlurLayer, LayerConst.UIPostProcess,
            LayerConst.PostProcessing, LayerConst.Actor, LayerConst.Terrain, LayerConst.Reflect, LayerConst.NormalLayer,
            LayerConst.EffectLow, LayerConst.EffectMiddle, LayerConst.EffectHigh, LayerConst.OtherPlayer,
            LayerConst.Monster, LayerConst.Boss, LayerConst.Story, LayerConst.OcclusionTran,
            LayerConst.EffectOtherPlayer, LayerConst.Player, LayerConst.HidedenLayer, LayerConst.UIModel,
            LayerConst.SceneShadow, LayerConst.CloseView, LayerConst.NormalView, LayerConst.FarView,
            LayerConst.BackGroundView, LayerConst.TerrainMesh, LayerConst.FastShadow});
    }

    /// <summary>Checks what only running shows, and answers event 42 by renaming the mesh that fired it.</summary>
    public static void Run() {
        GfxEventManager bus = GfxLogicBrige.GfxEventManager;
        bus.RegisterEvent(GfxEventType.Gfx_OnCreateMeshControlHelper,
            (GfxMyEventHandler<SceneObject, ModifyDataGroup[], SceneObject>)((owner, groups, target) =>
                owner.Name = $"{groups.Length} {groups[0].name} {target.Name}"));

        // The shorter form of event 6 is only for registering; it is there and takes a handler.
        GfxMyEventHandler<SceneObject, string, Camera> bubble = (owner, text, camera) => { };
        Same(bus.PreRegisterEvent(GfxEventType.Gfx_USChatBubbleOnload, bubble), true, "event 6");

        // Into the script's own dictionary, in place, and up to the line that cannot be read.
        var texts = new Dictionary<int, string> { { 5, "kept" } };
        try {
            UILabelStrDicDataProvider.Load("5\tnew\n6\tsix\nseven\n8\teight\n", texts);
            throw new Exception("a line without an id was read");
        } catch (NativeException) {
        }
        Same(texts[5] + " " + texts[6] + " " + texts.ContainsKey(8), "kept six False", "a string dictionary");
        UILabelStrDicDataProvider.Load("9\tnine\n", UILabelStrDicDataProvider.Instance.GetData());
        Same(UILabelStrDicDataProvider.Instance.GetDataById(9), "nine", "a string dictionary read into the cache");

        var rows = new List<Tab_StrDictionary>();
        DataInstance<Tab_StrDictionary>.Instance.Load("1\tone\n-1\tdropped\n2\ttwo\n", rows);
        Same(rows.Count + " " + rows[1].StrDictionary, "2 two", "table rows read into the script's list");

        var flags = new byte[2];
        Same(BitOperator.SetBitFlag(flags, 9, true) && BitOperator.GetBitFlag(flags, 9), true, "bit 9");
        Same(flags[1], (byte)2, "a bit written into the script's bytes");

        Same(ABCacheTIme.CACHETIME_360, 10, "a timed life time");
        Same(ABCacheTIme.CACHETIME_1, ABCacheTIme.CACHETIME_PERMANENT, "the one-second life time");
        Same(LanguageMgr.Inst.GetDataTbABPath(), "Tables/Pack", "the first language's tables");
        Same(LanguageMgr.Inst.GetTbPathForAB(LANGUAGE.English), "Tables_english/Pack", "the English tables");
        Same(VantorPlayerInvoke.TimerCheck && VantorPlayerInvoke.IsPoolUpdate, true, "the switches");
        Same(LayerConst.NoBlurLayer, 6, "the no-blur layer");
    }
}
