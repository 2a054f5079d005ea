// Names every member that the updaters, the game-server connection and the SDK channel open to the
// script, under its name and type, so that this file fails to compile when one is missing or misnamed.
// The lists are never run; Run calls those that can be called safely and checks what they give.

using System;
using System.Collections.Generic;
using System.IO;
using System.Text;
using Vantor;

#pragma warning disable 219  // The lists read values only to name their members.

public class HotFixStart {
    public static void Start() { }
}

public class Reply : ResponseMessage {
    [FieldNumber(1)] public string Text { get; set; }
}

public static class ReachUpdateNet {
    static void Fail(string what) { throw new InvalidOperationException(what); }
    static void Expect<T>(T actual, T expected, string what) {
        if (!EqualityComparer<T>.Default.Equals(actual, expected)) Fail(what + " is " + actual + ", not " + expected);
    }

    /// <summary>Unpacks reach.zip on a thread of its own with handlers of the script, which the runtime
    /// lets run only on the main thread, and logs each step; the first call fails.</summary>
    public static void UnzipOnThread() {
        string unpacked = Path.Combine(App.PersistentFolder, "threaded");
        Directory.CreateDirectory(unpacked);
        bool hasFailed = false;
        MyZipTool.UnZipFile(default(Vantor.Component), Path.Combine(App.PersistentFolder, "reach.zip"), unpacked,
                            true, "", (progress, step, text) => {
                                Log.Info("threaded step " + step);
                                if (hasFailed) return;
                                hasFailed = true;
                                Fail("a handler that fails");
                            }, speed => { });
    }

    /// <summary>Checks what the members that are safe to call give, and asks for bytes 1 to 3 of the
    /// address that the test left in reach.txt.</summary>
    public static void Run() {
        string url = File.ReadAllText(Path.Combine(App.PersistentFolder, "reach.txt"));
        var client = new Quillo.DWKWebClient(1, 3);
        client.OnDLDataFinishCallBack += body => Log.Info("bytes " + Encoding.ASCII.GetString(body));
        client.DownloadDataAsyncTimeout(url);
        Expect(client.url, url, "the client's address");
        Expect(client.OnOpenReadFinishCallBack == null, true, "the stream handler that nobody set");
        Expect(new Quillo.DWKWebClient(0, 0, 0).Timeout, 10, "a time-out of 0");

        Expect(Quillo.Orbek.Inst.GetNumOfInDL(), -1, "the downloads before initialisation");
        Expect(Quillo.Orbek.Inst.GetStep(), Quillo.QL_STEP.None, "the package updater's step");
        Expect(Quillo.HashUtil.GetMD5Hash(Path.Combine(App.PersistentFolder, "none")), "", "the MD5 of no file");
        Expect(DownloadHelper.AddTimestampToUrl("a?b").StartsWith("a?b?"), true, "the cache-buster");
        Expect(GZipUtil.Compress(GZipUtil.Compress("zip me", true), false), "zip me", "a gzip round trip");
        Expect(ResDownload.IsNewDllVersion("2.0.1.0", "1.0.5.0"), true, "the code check");
        Expect(ResDownload.VersionCheck("1.0.0", "1.0.0.5", 3), false, "a version that lacks its fourth number");
        var listed = new List<UpdateFileInfo>();
        Expect(ResDownload.ReadUpdateInfo(Path.Combine(App.PersistentFolder, "list.txt"), listed), true, "the list");
        Expect(listed.Count + " " + listed[0].FileName + " " + listed[0].FileSize, "1 a 7", "the entries read");

        string unpacked = Path.Combine(App.PersistentFolder, "unpacked");
        Directory.CreateDirectory(unpacked);
        var steps = new List<UnZipStep>();
        MyZipTool.UnZipFileThread(Path.Combine(App.PersistentFolder, "reach.zip"), unpacked, "",
                                  (progress, step, text) => steps.Add(step), speed => { });
        Expect(string.Join(" ", steps), "Begin Finish", "the unpacking's steps");
        Expect(File.ReadAllText(Path.Combine(unpacked, "a.txt")), "zipped", "the unpacked file");
        bool? finished = null;
        new UnzipCallback(result => finished = result).OnFinished(true);
        Expect(finished, true, "what the unpacking observer was told");

        QKEvent.Init();
        Expect(QKEvent.EventNameToID["LoginUI"], 11, "the funnel id of LoginUI");
        Expect(new KXPayGoodInfo().ToJson().EndsWith("\"balance\":0,\"party_name\":\"default\"}"), true, "the goods");
        Expect(new PhoneInfoLogicHelper().GetiOSBatteryLevel(), 1f, "the battery level");

        var network = NetWorkHelper.Instance;
        Expect(network.RealSendMessage(new Reply()), false, "a send without a connection");
        Expect(network.SendMessage(new Reply()), true, "SendMessage");
        network.ProtoNetSerializeHelper.RegisterIDName(0x1234, typeof(Reply));
        byte[] unit = ProtoNetSerializeHelper.Encode(new Reply { Text = "hi" });
        Expect(BitConverter.ToString(unit), "12-34-0A-02-68-69", "the unit");
        Expect(((Reply)ProtoNetSerializeHelper.Decode(unit, unit.Length)).Text, "hi", "the decoded text");
        ProtoNetSerializeHelper.AddDisableMsg(0x1234);
        Expect(ProtoNetSerializeHelper.CheckMsg(new Reply()), true, "a disabled message");
        ProtoNetSerializeHelper.ClearDisableMsg();
        Expect(ProtoNetSerializeHelper.CheckMsg(new Reply()), false, "a message enabled again");

        var clock = new ServerTimeHelperScriptMain();
        Expect(clock.FormatTime(3900), "1h05m", "FormatTime");
        Expect(clock.GetFormatTimeSFM(65), "1:05", "GetFormatTimeSFM");
        Expect(ServerTimeHelperScriptMain.CalcWeekData(new DateTime(1980, 1, 14)), 1, "the week of 14 January 1980");

        Expect(ChanConnector.GetChannelId(), "", "the channel without an implementation");
        Expect(ChanConnector.GetPlatformId(), -1, "the platform without an implementation");
        JsonData record = ChanConnector.GetJsonData();
        record.Set("event_type", "reach");
        ChanConnector.GameEvent(record);
        Expect(record.Count, 0, "the event record once sent");
        Expect(QKDot.Instance != null, true, "the funnel reporter");
        Log.Info("reached");
    }

    static void Updaters() {
        string s = null;
        DownloadHelper oDownloadHelper = null;
        ERes oERes = null;
        HttpDownLoad oHttpDownLoad = null;
        Patch oPatch = null;
        PatchCfg oPatchCfg = null;
        PatchPath oPatchPath = null;
        Quillo.BaseFileInfo oQuilloBaseFileInfo = null;
        Quillo.Calculagraph oQuilloCalculagraph = null;
        Quillo.DLResInfo oQuilloDLResInfo = null;
        Quillo.DWKWebClient oQuilloDWKWebClient = null;
        Quillo.Orbek oQuilloOrbek = null;
        Quillo.PkgInfo oQuilloPkgInfo = null;
        Quillo.ResFileInfo oQuilloResFileInfo = null;
        Quillo.UpdatePkgInfo oQuilloUpdatePkgInfo = null;
        ResDownload oResDownload = null;
        Route oRoute = null;
        UnzipCallback oUnzipCallback = null;
        UpdateFileInfo oUpdateFileInfo = null;
        ZipTools.UnzipCallback oZipToolsUnzipCallback = null;
        // Quillo.DWKWebClient
        { int v = Quillo.DWKWebClient.defaultTimeout; }
        new Quillo.DWKWebClient(default(long), default(long), default(int));
        { int v = oQuilloDWKWebClient.Timeout; oQuilloDWKWebClient.Timeout = v; }
        { System.Action v = oQuilloDWKWebClient.OnFinishCallBack; oQuilloDWKWebClient.OnFinishCallBack = v; }
        { System.Action<string> v = oQuilloDWKWebClient.OnDLStringFinishCallBack; oQuilloDWKWebClient.OnDLStringFinishCallBack = v; }
        { string v = oQuilloDWKWebClient.url; oQuilloDWKWebClient.url = v; }
        { string v = oQuilloDWKWebClient.savePath; oQuilloDWKWebClient.savePath = v; }
        { System.Action<byte[]> v = oQuilloDWKWebClient.OnDLDataFinishCallBack; oQuilloDWKWebClient.OnDLDataFinishCallBack = v; }
        { System.Action<byte[]> v = oQuilloDWKWebClient.OnOpenReadFinishCallBack; oQuilloDWKWebClient.OnOpenReadFinishCallBack = v; }
        { Vantor.WebRequest r = oQuilloDWKWebClient.DownloadStringAsyncTimeout(default(string)); }
        { Vantor.WebRequest r = oQuilloDWKWebClient.DownloadDataAsyncTimeout(default(string)); }
        { Vantor.WebRequest r = oQuilloDWKWebClient.OpenReadTaskAsyncTimeout(default(string)); }
        { Vantor.WebRequest r = oQuilloDWKWebClient.DownloadFileTaskAsyncTimeout(default(string), default(string)); }

        // Quillo.Calculagraph
        new Quillo.Calculagraph(default(object));
        { System.Action<object> v = oQuilloCalculagraph.TimeOver; oQuilloCalculagraph.TimeOver = v; }
        { int v = oQuilloCalculagraph.Timeout; oQuilloCalculagraph.Timeout = v; }
        { bool v = oQuilloCalculagraph.HasStarted; }
        { Quillo.Calculagraph r = Quillo.Calculagraph.GetTimer(default(object)); }
        Quillo.Calculagraph.TimerUpdate();
        oQuilloCalculagraph.Start();
        oQuilloCalculagraph.Reset();
        oQuilloCalculagraph.Stop();
        oQuilloCalculagraph.Update();

        // Quillo.BaseFileInfo
        { string v = oQuilloBaseFileInfo.fn; oQuilloBaseFileInfo.fn = v; }
        { string v = oQuilloBaseFileInfo.md; oQuilloBaseFileInfo.md = v; }
        { long v = oQuilloBaseFileInfo.size; oQuilloBaseFileInfo.size = v; }

        // Quillo.ResFileInfo
        { long v = oQuilloResFileInfo.offset; oQuilloResFileInfo.offset = v; }

        // Quillo.DLResInfo
        { Quillo.DL_FILE_STATUS v = oQuilloDLResInfo.Status; oQuilloDLResInfo.Status = v; }
        { int v = oQuilloDLResInfo.result; oQuilloDLResInfo.result = v; }
        { bool v = oQuilloDLResInfo.IsReady; }
        { bool v = oQuilloDLResInfo.IsDLSuccess; }
        oQuilloDLResInfo.RaiseEvent();

        // Quillo.DL_FILE_STATUS
        { Quillo.DL_FILE_STATUS v = Quillo.DL_FILE_STATUS.NONE; }
        { Quillo.DL_FILE_STATUS v = Quillo.DL_FILE_STATUS.READY; }
        { Quillo.DL_FILE_STATUS v = Quillo.DL_FILE_STATUS.IN_DL; }
        { Quillo.DL_FILE_STATUS v = Quillo.DL_FILE_STATUS.DL_SUCCESS; }
        { Quillo.DL_FILE_STATUS v = Quillo.DL_FILE_STATUS.DL_FAILD; }
        { Quillo.DL_FILE_STATUS v = Quillo.DL_FILE_STATUS.EXISTS; }

        // Quillo.UpdatePkgInfo
        { long v = oQuilloUpdatePkgInfo.offset; oQuilloUpdatePkgInfo.offset = v; }
        { long v = oQuilloUpdatePkgInfo.size; oQuilloUpdatePkgInfo.size = v; }
        { long v = oQuilloUpdatePkgInfo.pkgSize; oQuilloUpdatePkgInfo.pkgSize = v; }
        { int v = oQuilloUpdatePkgInfo.resCnt; oQuilloUpdatePkgInfo.resCnt = v; }
        { string v = oQuilloUpdatePkgInfo.pkgUrl; oQuilloUpdatePkgInfo.pkgUrl = v; }
        { int v = oQuilloUpdatePkgInfo.crazyTask; oQuilloUpdatePkgInfo.crazyTask = v; }
        { bool v = oQuilloUpdatePkgInfo.useMd5; oQuilloUpdatePkgInfo.useMd5 = v; }
        { string v = oQuilloUpdatePkgInfo.resVer; oQuilloUpdatePkgInfo.resVer = v; }

        // Quillo.PkgInfo
        { string v = oQuilloPkgInfo.dlOrderUrl; oQuilloPkgInfo.dlOrderUrl = v; }
        { int v = oQuilloPkgInfo.slientTask; oQuilloPkgInfo.slientTask = v; }

        // Quillo.HashUtil
        { string r = Quillo.HashUtil.GetMD5Hash(default(string)); }
        { string r = Quillo.HashUtil.Get(default(string)); }
        { string r = Quillo.HashUtil.Get(default(byte[])); }
        { string r = Quillo.HashUtil.ToHexString(default(byte[])); }
        { string r = Quillo.HashUtil.ConvertToABName(default(string)); }
        Quillo.HashUtil.DelAndCreateDir(default(string));
        Quillo.HashUtil.CreateDirIfNotExist(default(string));

        // Quillo.LogUtil
        Quillo.LogUtil.RegisterLogHandler(default(System.Action<string, Quillo.LogType>));
        Quillo.LogUtil.UnRegisterLogHandler(default(System.Action<string, Quillo.LogType>));
        Quillo.LogUtil.Log(default(string));
        Quillo.LogUtil.Warning(default(string));
        Quillo.LogUtil.Error(default(string));

        // Quillo.LogType
        { Quillo.LogType v = Quillo.LogType.Error; }
        { Quillo.LogType v = Quillo.LogType.Warning; }
        { Quillo.LogType v = Quillo.LogType.Log; }
        { Quillo.LogType v = Quillo.LogType.Exception; }

        // Quillo.Orbek
        { bool v = oQuilloOrbek.IsTishen; oQuilloOrbek.IsTishen = v; }
        { Quillo.Orbek v = Quillo.Orbek.Inst; }
        { bool v = oQuilloOrbek.IsInit; }
        { bool v = oQuilloOrbek.IsFinish; }
        { bool v = oQuilloOrbek.IsPause; }
        { bool v = oQuilloOrbek.IsInDL; }
        { bool v = oQuilloOrbek.IsInUpdate; }
        { bool v = oQuilloOrbek.IsDLFinish; }
        { bool v = oQuilloOrbek.IsUpDLFinish; }
        { string v = oQuilloOrbek.CurrentResVersion; }
        { long v = oQuilloOrbek.NeedUpdateAllSize; }
        { long v = oQuilloOrbek.downLoadedSize; }
        { string v = oQuilloOrbek.localVerFile; }
        { string v = oQuilloOrbek.localReslstFile; }
        oQuilloOrbek.RegProgressChangeEvent(default(System.Action<float>), default(bool));
        oQuilloOrbek.RegProgressChangeEvent(default(System.Action<float, long, long>), default(bool));
        oQuilloOrbek.RegStepChangeEvent(default(System.Action<Quillo.QL_STEP>), default(bool));
        oQuilloOrbek.Init(default(string), default(string), default(string), default(string));
        oQuilloOrbek.RuntimeDL(default(string), default(System.Action<bool>));
        oQuilloOrbek.SetPackAssetAction(default(System.Func<string, string, bool>));
        oQuilloOrbek.ReInit();
        oQuilloOrbek.Update();
        oQuilloOrbek.StartTask();
        oQuilloOrbek.StartUpdateResDL();
        oQuilloOrbek.OnUpdateResSuccess();
        oQuilloOrbek.StartBgDL();
        oQuilloOrbek.PauseDowload();
        oQuilloOrbek.OnDLFinish();
        { Quillo.QL_STEP r = oQuilloOrbek.GetStep(); }
        { float r = oQuilloOrbek.GetProgress(); }
        { float r = oQuilloOrbek.GetUpResProgress(); }
        { int r = oQuilloOrbek.GetNumOfInDL(); }
        { string r = oQuilloOrbek.GetInDLABInfo(); }

        // Quillo.QL_STEP
        { Quillo.QL_STEP v = Quillo.QL_STEP.None; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.BeginInit; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.GetWholePkgInfo; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.UpgradeNorPkg; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.DLFirstNorPkg; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.GetNorResLst; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.CheckPkgResMd5; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.GetOrderResLst; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.CheckLocalWithNorPkgInfoVer; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.CleanUpdateResCache; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.CheckLocalVerWithUpdatePkgInfoVer; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.GetUpdateResLst; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.CheckUpdateFinish; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.InitSuccess; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.InitFail; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.NeeUpdateRes; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.DoNotUpdateRes; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.BeginUpdateResBegin; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.BeginUpdateLocalResLst; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.UpdateLocalResLstSuccess; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.ResUpdateResFail; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.ResUpdateSuccess; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.StartBgDL; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.PauseBgDownload; }
        { Quillo.QL_STEP v = Quillo.QL_STEP.BgDownloadFinish; }

        // ResDownload
        { bool v = oResDownload.HasAskedDownload; oResDownload.HasAskedDownload = v; }
        { bool v = oResDownload.IsChannelRes; oResDownload.IsChannelRes = v; }
        { string v = oResDownload.m_AppStoreId; oResDownload.m_AppStoreId = v; }
        { UpdateStep v = oResDownload.CurUpdateStep; }
        { float v = oResDownload.TotolDownloadSize; }
        { float v = oResDownload.AlreadyDownloadSize; }
        { System.Collections.IEnumerator r = oResDownload.CheckResVersion(); }
        oResDownload.ReCheckResVersion();
        oResDownload.ReCompairUpdateInfo();
        oResDownload.StopDownloadBasePatch();
        { bool r = ResDownload.VersionCheck(default(string), default(string), default(int)); }
        { bool r = ResDownload.IsNewDllVersion(default(string), default(string)); }
        { bool r = ResDownload.ReadUpdateInfo(default(string), default(System.Collections.Generic.IList<UpdateFileInfo>)); }
        { System.Collections.IEnumerator r = oResDownload.CheckAndDownloadPatch(); }

        // UpdateStep
        { UpdateStep v = UpdateStep.NONE; }
        { UpdateStep v = UpdateStep.CheckVersion; }
        { UpdateStep v = UpdateStep.GetUpdateInfoFile; }
        { UpdateStep v = UpdateStep.CompareRes; }
        { UpdateStep v = UpdateStep.AskIsDonwload; }
        { UpdateStep v = UpdateStep.DownloadRes; }
        { UpdateStep v = UpdateStep.DownBaseRes; }
        { UpdateStep v = UpdateStep.UnZipBaseRes; }
        { UpdateStep v = UpdateStep.ReTryDownLoadRes; }
        { UpdateStep v = UpdateStep.CheckRes; }
        { UpdateStep v = UpdateStep.CopyRes; }
        { UpdateStep v = UpdateStep.CleanCache; }
        { UpdateStep v = UpdateStep.FINISH; }

        // UpdateResult
        { UpdateResult v = UpdateResult.NONE; }
        { UpdateResult v = UpdateResult.Success; }
        { UpdateResult v = UpdateResult.GetVersionFail; }
        { UpdateResult v = UpdateResult.GetUpdateInfoFileFail; }
        { UpdateResult v = UpdateResult.DownloadInComplete; }
        { UpdateResult v = UpdateResult.DownloadFail; }
        { UpdateResult v = UpdateResult.CopyDataFileFail; }
        { UpdateResult v = UpdateResult.GenerateVersionFileFail; }
        { UpdateResult v = UpdateResult.GenerateFileListFail; }
        { UpdateResult v = UpdateResult.CleanCacheFail; }
        { UpdateResult v = UpdateResult.LoadRomoteFailListError; }

        // UpdateFileInfo
        new UpdateFileInfo();
        { string v = oUpdateFileInfo.FileName; oUpdateFileInfo.FileName = v; }
        { string v = oUpdateFileInfo.MD5; oUpdateFileInfo.MD5 = v; }
        { int v = oUpdateFileInfo.FileSize; oUpdateFileInfo.FileSize = v; }

        // HttpDownLoad
        { long v = HttpDownLoad.tickSpan; }
        new HttpDownLoad();
        { float v = oHttpDownLoad.progress; oHttpDownLoad.progress = v; }
        { long v = HttpDownLoad.lastSecondTicks; HttpDownLoad.lastSecondTicks = v; }
        { long v = HttpDownLoad.lastTicks; HttpDownLoad.lastTicks = v; }

        // Route
        new Route();
        { string v = oRoute.appVer; oRoute.appVer = v; }
        { string v = oRoute.baseVer; oRoute.baseVer = v; }
        { string v = oRoute.route; oRoute.route = v; }

        // PatchPath
        new PatchPath();
        { Vantor.NativeList<Route> v = oPatchPath.routes; oPatchPath.routes = v; }

        // Patch
        new Patch();
        { string v = oPatch.name; oPatch.name = v; }
        { string v = oPatch.md5; oPatch.md5 = v; }
        { string v = oPatch.size; oPatch.size = v; }

        // PatchCfg
        new PatchCfg();
        { string v = oPatchCfg.version; oPatchCfg.version = v; }
        { Vantor.NativeList<Patch> v = oPatchCfg.patchs; oPatchCfg.patchs = v; }

        // MyZipTool
        MyZipTool.UnZipFile(default(Vantor.Component), default(string), default(string), default(bool), default(string), default(System.Action<float, UnZipStep, string>), default(System.Action<long>));
        MyZipTool.UnZipFileThread(default(string), default(string), default(string), default(System.Action<float, UnZipStep, string>), default(System.Action<long>));
        { System.Collections.IEnumerator r = MyZipTool.UnZipFileCo(default(string), default(string), default(string), default(System.Action<float, UnZipStep, string>), default(System.Action<long>)); }
        { System.Collections.IEnumerator r = MyZipTool.UnZipFileCo(default(System.Collections.Generic.IList<Patch>), default(string), default(string), default(System.Action<float, UnZipStep, string>), default(System.Action<long>)); }

        // UnZipStep
        { UnZipStep v = UnZipStep.None; }
        { UnZipStep v = UnZipStep.Begin; }
        { UnZipStep v = UnZipStep.Progress; }
        { UnZipStep v = UnZipStep.Fail; }
        { UnZipStep v = UnZipStep.Finish; }
        { UnZipStep v = UnZipStep.End; }

        // GZipUtil
        { string r = GZipUtil.Compress(default(string), default(bool)); }
        { byte[] r = GZipUtil.Compress(default(byte[]), default(bool)); }

        // ZipTools.UnzipCallback
        { bool r = oZipToolsUnzipCallback.OnPreUnzip(default(string)); }
        oZipToolsUnzipCallback.OnPostUnzip(default(string));
        oZipToolsUnzipCallback.OnFinished(default(bool));

        // UnzipCallback
        new UnzipCallback(default(System.Action<bool>));
        { System.Action<bool> v = oUnzipCallback.OnUnzipFinishEvent; oUnzipCallback.OnUnzipFinishEvent = v; }

        // DownloadHelper
        { float v = oDownloadHelper.AlreadyDownloadSize; }
        { string r = DownloadHelper.AddTimestampToUrl(default(string)); }
        oDownloadHelper.Stop();
        { System.Collections.IEnumerator r = DownloadHelper.GetCDNWWW(default(string), default(System.Action<Vantor.WebRequest>), default(bool), default(bool)); }
        { System.Collections.IEnumerator r = DownloadHelper.GetCDNWWW_File(default(string), default(string), default(System.Action<Vantor.WebRequest>), default(bool), default(bool)); }
        { DownloadHelper r = DownloadHelper.StartDownload(default(Vantor.Component), default(string), default(bool), default(string), default(DownloadHelper.DelegateDownloadFinish), default(bool)); }
        { DownloadHelper r = DownloadHelper.StartDownload(default(Vantor.Component), default(System.Collections.Generic.IList<string>), default(bool), default(System.Collections.Generic.IList<string>), default(DownloadHelper.DelegateDownloadFinish), default(DownloadHelper.DelegateDownloadFaileHandler), default(bool)); }
        DownloadHelper.UsehttpClient(default(string), default(string), default(System.Action<int, long>));

        // ResTool
        ResTool.RecordRes(default(string));
        ResTool.FlushResToFile();
        { string r = ResTool.GetAbName(default(string)); }

        // ERes
        new ERes();
        { string v = oERes.src; oERes.src = v; }
        { string v = oERes.ab; oERes.ab = v; }
        { string v = oERes.lv; oERes.lv = v; }
        { string v = oERes.frameCnt; oERes.frameCnt = v; }
    }

    static void Connection() {
        string s = null;
        byte[] bytes = null;
        int _int = 0;
        IMessagePacker packer = null;
        NetWorkHelper oNetWorkHelper = null;
        NettyWorkHelper oNettyWorkHelper = null;
        ProtoNetSerializeHelper oProtoNetSerializeHelper = null;
        ServerTimeHelperScriptMain oServerTimeHelperScriptMain = null;
        // NetWorkHelper
        { NetWorkHelper v = NetWorkHelper.Instance; }
        { ProtoNetSerializeHelper v = oNetWorkHelper.ProtoNetSerializeHelper; }
        { Vantor.DatagramClient v = oNetWorkHelper.NetClient; }
        { int v = oNetWorkHelper.SendBytes; }
        { int v = oNetWorkHelper.ReceivedBytes; }
        { System.Action<object> v = oNetWorkHelper.m_ActProcessData; oNetWorkHelper.m_ActProcessData = v; }
        { System.Action v = oNetWorkHelper.m_ActOnConnect; oNetWorkHelper.m_ActOnConnect = v; }
        { System.Action<string> v = oNetWorkHelper.m_ActOnDisConnect; oNetWorkHelper.m_ActOnDisConnect = v; }
        { System.Action<string> v = oNetWorkHelper.ShowConnectFail; oNetWorkHelper.ShowConnectFail = v; }
        { System.Action v = oNetWorkHelper.ResetConnect; oNetWorkHelper.ResetConnect = v; }
        { bool v = oNetWorkHelper.IsConnected; oNetWorkHelper.IsConnected = v; }
        { bool v = oNetWorkHelper.IsCloseManual; oNetWorkHelper.IsCloseManual = v; }
        { EGuestType v = oNetWorkHelper.m_GuestType; oNetWorkHelper.m_GuestType = v; }
        { long v = oNetWorkHelper.WaitMsgTime; oNetWorkHelper.WaitMsgTime = v; }
        { string v = oNetWorkHelper.CurrentServerIp; oNetWorkHelper.CurrentServerIp = v; }
        { int v = oNetWorkHelper.CurrentServerPort; oNetWorkHelper.CurrentServerPort = v; }
        { string v = oNetWorkHelper.GuestServerIp; oNetWorkHelper.GuestServerIp = v; }
        { int v = oNetWorkHelper.GuestServerPort; oNetWorkHelper.GuestServerPort = v; }
        { string v = oNetWorkHelper.Session; oNetWorkHelper.Session = v; }
        { string v = oNetWorkHelper.TargetSession; oNetWorkHelper.TargetSession = v; }
        { string v = oNetWorkHelper.HostSession; oNetWorkHelper.HostSession = v; }
        oNetWorkHelper.ConectGuestServer();
        oNetWorkHelper.CloseConnect();
        oNetWorkHelper.Disconnect();
        oNetWorkHelper.SetMainServer2CurrentServer();
        { bool r = oNetWorkHelper.IsMainServerIsCurrentServer(); }
        { bool r = oNetWorkHelper.IsLeaveMainServer(); }
        { bool r = oNetWorkHelper.RealSendMessage(default(object)); }
        { bool r = oNetWorkHelper.SendMessage(default(object)); }
        oNetWorkHelper.ReceiveMsg();
        oNetWorkHelper.OnRecvMessage();
        { Vantor.HostAddress r = oNetWorkHelper.GetNetGameConfiguration(); }
        oNetWorkHelper.ConnectServer();
        oNetWorkHelper.ConnectServer(default(string), default(int));
        oNetWorkHelper.DoConnectServer(default(string), default(int), default(EGuestType));
        oNetWorkHelper.SwitchToGuestServer(default(string), default(int), default(string));

        // EGuestType
        { EGuestType v = EGuestType.Type_Normal; }
        { EGuestType v = EGuestType.Type_Ladder; }
        { EGuestType v = EGuestType.Type_LadderBack; }

        // NettyWorkHelper
        { NettyWorkHelper v = NettyWorkHelper.Instance; }
        { Vantor.TcpClient v = oNettyWorkHelper.tcpClient; oNettyWorkHelper.tcpClient = v; }
        oNettyWorkHelper.CloseConnect();
        { bool r = oNettyWorkHelper.SendMessage(default(object)); }
        oNettyWorkHelper.TickRecv();
        oNettyWorkHelper.SplitMsg();
        oNettyWorkHelper.StartNetClient(default(string), default(int));
        { int r = oNettyWorkHelper.ReadRawVarint32(ref _int); }
        { int r = oNettyWorkHelper.ComputeRawVarint32Size(default(int)); }
        oNettyWorkHelper.ProcessMsg(default(byte[]), default(int), default(System.Action<object>));

        // ProtoNetSerializeHelper
        new ProtoNetSerializeHelper();
        { MyLogger v = ProtoNetSerializeHelper.myLog; ProtoNetSerializeHelper.myLog = v; }
        { byte[] v = ProtoNetSerializeHelper.DataStream; }
        { bool r = ProtoNetSerializeHelper.CheckMsg(default(object)); }
        ProtoNetSerializeHelper.AddDisableMsg(default(int));
        ProtoNetSerializeHelper.ClearDisableMsg();
        { bool r = oProtoNetSerializeHelper.RegisterIDName(default(int), typeof(Reply)); }
        { int length; byte[] r = ProtoNetSerializeHelper.Encode(default(object), bytes, out length); }
        { byte[] r = ProtoNetSerializeHelper.Encode(default(object)); }
        { object r = ProtoNetSerializeHelper.Decode(bytes, default(int)); }

        // The message side
        { IResponse v = new Reply(); int id = v.RpcId; v.RpcId = id; }
        { ResponseMessage v = new Reply(); int id = v.RpcId; v.RpcId = id; }
        { MessageAttribute v = new MessageAttribute(default(ushort)); ushort id = v.Opcode; v.Opcode = id; }
        { MessageInfo v = new MessageInfo(default(ushort), s); ushort id = v.Opcode; v.Opcode = id; object m = v.Message; v.Message = m; }
        { IMessagePacker v = new ProtobufPacker(); }
        { byte[] r = packer.SerializeToByteArray(s); }
        { string r = packer.SerializeToText(s); }
        { object r = packer.DeserializeFrom(typeof(Reply), bytes); }
        { object r = packer.DeserializeFrom(typeof(Reply), bytes, default(int), default(int)); }
        { Reply r = packer.DeserializeFrom<Reply>(bytes); }
        { Reply r = packer.DeserializeFrom<Reply>(bytes, default(int), default(int)); }
        { Reply r = packer.DeserializeFrom<Reply>(s); }
        { object r = packer.DeserializeFrom(typeof(Reply), s); }
        { byte[] r = ProtobufHelper.ToBytes(s); }
        { object r = ProtobufHelper.FromBytes(typeof(Reply), bytes); }
        { object r = ProtobufHelper.FromBytes(typeof(Reply), bytes, default(int), default(int)); }
        { Reply r = ProtobufHelper.FromBytes<Reply>(bytes); }
        { Reply r = ProtobufHelper.FromBytes<Reply>(bytes, default(int), default(int)); }

        // ServerTimeHelperScriptMain
        new ServerTimeHelperScriptMain();
        { long v = ServerTimeHelperScriptMain.CurLocalTime; }
        { long v = ServerTimeHelperScriptMain.CurServerTime; }
        { int r = ServerTimeHelperScriptMain.GetPingTime(default(long)); }
        { long r = oServerTimeHelperScriptMain.GetCurDataTimeTicks(); }
        { long r = ServerTimeHelperScriptMain.TicksSinceEpoch(default(long)); }
        { int r = oServerTimeHelperScriptMain.GetYYYYMMDD(default(long)); }
        { int r = oServerTimeHelperScriptMain.GetYYYYMMDDHH(default(long)); }
        { long r = oServerTimeHelperScriptMain.GetDiffSecond(default(long)); }
        { float r = oServerTimeHelperScriptMain.GetCurTime(); }
        { float r = oServerTimeHelperScriptMain.GetCurFixTime(); }
        { float r = oServerTimeHelperScriptMain.GetCurDeltaTime(); }
        oServerTimeHelperScriptMain.SetTimeScale(default(float));
        { int r = ServerTimeHelperScriptMain.WeekOfTicks(default(long)); }
        { string r = oServerTimeHelperScriptMain.FormatTime(default(double)); }
        { string r = oServerTimeHelperScriptMain.GetFormatTimeSFM(default(int)); }
        { string r = oServerTimeHelperScriptMain.getStrTime(); }
        ServerTimeHelperScriptMain.UpdateTime(default(long), default(long));
        { int r = oServerTimeHelperScriptMain.GetYearWithTicks(default(long)); }
        { int r = oServerTimeHelperScriptMain.GetMonthWithTicks(default(long)); }
        { int r = oServerTimeHelperScriptMain.GetCurDay(); }
        { int r = oServerTimeHelperScriptMain.GetDayWithTicks(default(long)); }
        { int r = oServerTimeHelperScriptMain.GetCurHour(); }
        { int r = oServerTimeHelperScriptMain.GetHourWithTicks(default(long)); }
        { int r = oServerTimeHelperScriptMain.GetCurMinute(); }
        { int r = oServerTimeHelperScriptMain.GetMinuteWithTicks(default(long)); }
        { int r = oServerTimeHelperScriptMain.GetCurSecond(); }
        { int r = oServerTimeHelperScriptMain.GetCurSecondWithTicks(default(long)); }
        { int r = oServerTimeHelperScriptMain.GetMillisecond(); }
        { int r = oServerTimeHelperScriptMain.GetMillisecondWithTicks(default(long)); }
        { long r = oServerTimeHelperScriptMain.GetDataTimeTicks(default(int), default(int), default(int), default(bool), default(int), default(int), default(int)); }
        { long r = ServerTimeHelperScriptMain.AddMinutesToTicks(default(long), default(float)); }
        { int r = oServerTimeHelperScriptMain.GetDaysGapToNow(default(long)); }
        { int r = oServerTimeHelperScriptMain.GetDaysGapToNow(default(int), default(int), default(int)); }
        { int r = oServerTimeHelperScriptMain.GetTimeSpanBy2Ticks2Minute(default(long), default(long)); }
        { int r = oServerTimeHelperScriptMain.GetTimeSpanBy2Ticks2Seconds(default(long), default(long)); }
        { int r = oServerTimeHelperScriptMain.GetTimeSpanBy2Ticks2Milliseconds(default(long), default(long)); }
        { long r = oServerTimeHelperScriptMain.GetTimeSpanBy2Ticks2Totalseconds(default(long), default(long)); }
        { bool r = oServerTimeHelperScriptMain.IsTrigger_BeginTime(default(int), default(int)); }
        { bool r = oServerTimeHelperScriptMain.IsTrigger_EndTime(default(int), default(int)); }
        { bool r = oServerTimeHelperScriptMain.IsInOpenTime(default(int), default(int), default(int)); }
        { int r = oServerTimeHelperScriptMain.CheckRefreshTime(default(int), default(int)); }
        oServerTimeHelperScriptMain.SetLabelWithMinuteAndSecond(default(Vantor.Label), default(long), default(long));
        { string r = oServerTimeHelperScriptMain.SetEnterBtnCoordinate(default(int), default(int)); }
        { DateTime r = oServerTimeHelperScriptMain.GetCurDateTime(); }
        { DateTime r = oServerTimeHelperScriptMain.GetNewDateTime(default(long)); }
        { TimeSpan r = oServerTimeHelperScriptMain.GetTimeSpanBy2Ticks(default(long), default(long)); }
        { int r = oServerTimeHelperScriptMain.GetHourWithDateTime(default(DateTime)); }
        { int r = oServerTimeHelperScriptMain.GetMinuteWithDateTime(default(DateTime)); }
        { int r = oServerTimeHelperScriptMain.GetSecondWithDateTime(default(DateTime)); }
        { int r = oServerTimeHelperScriptMain.GetMillisecondWithDateTime(default(DateTime)); }
        { DateTime r = ServerTimeHelperScriptMain.GeDateTimeAddMintes(default(long), default(float)); }
        { int r = ServerTimeHelperScriptMain.CalcWeekData(default(DateTime)); }
        { double r = ServerTimeHelperScriptMain.ConvertDateTimeInt(default(DateTime)); }
        { long r = oServerTimeHelperScriptMain.ConvertDataTimeToLong(default(DateTime)); }

        // ETimeType
        { ETimeType v = ETimeType.EForever; }
        { ETimeType v = ETimeType.EEveryDay; }
        { ETimeType v = ETimeType.EEveryWeek; }
        { ETimeType v = ETimeType.EFixedTime; }
        { ETimeType v = ETimeType.EIntervalMinutes; }
        { ETimeType v = ETimeType.ETimeBucket; }
        { ETimeType v = ETimeType.EDayOfWeek; }
        { ETimeType v = ETimeType.ETxtTips; }
        { ETimeType v = ETimeType.EDailyAtFive; }
    }

    static void Channel() {
        string s = null;
        object[] objects = null;
        ChanConnector oChanConnector = null;
        ChannelInfo oChannelInfo = null;
        IPushNotifactionPlatWrapper oIPushNotifactionPlatWrapper = null;
        ISpeechRecogPlatWrapper oISpeechRecogPlatWrapper = null;
        ITakePhotoWrapper oITakePhotoWrapper = null;
        KXPayGoodInfo oKXPayGoodInfo = null;
        PhoneInfoLogicHelper oPhoneInfoLogicHelper = null;
        QKDot oQKDot = null;
        SpeechRecogConnector oSpeechRecogConnector = null;
        TakePhotoConnector oTakePhotoConnector = null;
        // ChanConnector
        { string v = ChanConnector.CHAN_ID_MARVESH; }
        { string v = ChanConnector.CHAN_ID_VY_TOUTIAO_1; }
        { string v = ChanConnector.CHAN_ID_VY_TOUTIAO_2; }
        { string v = ChanConnector.CHAN_ID_VY_TOUTIAO_3; }
        { string v = ChanConnector.CHAN_ID_YSDK; }
        { string v = ChanConnector.CHAN_ID_XIAOMI; }
        { string v = ChanConnector.CHAN_ID_MEIZU; }
        { string v = ChanConnector.CHAN_ID_360; }
        { string v = ChanConnector.CHAN_ID_UC; }
        { string v = ChanConnector.CHAN_ID_HUAWEI; }
        { string v = ChanConnector.CHAN_ID_VIVO; }
        { string v = ChanConnector.CHAN_ID_LENOVO; }
        { string v = ChanConnector.CHAN_ID_JINLI; }
        { string v = ChanConnector.CHAN_ID_OPPO; }
        { string v = ChanConnector.CHAN_ID_BAIDU; }
        { string v = ChanConnector.CHAN_ID_KUPAI; }
        { string v = ChanConnector.CHAN_ID_SANXING; }
        { string v = ChanConnector.CHAN_ID_WUFAN; }
        { string v = ChanConnector.CHAN_ID_NUBIYA; }
        { string v = ChanConnector.CHAN_ID_IQIYI; }
        { string v = ChanConnector.CHAN_ID_YUEWEN; }
        { string v = ChanConnector.CHAN_ID_4399; }
        { string v = ChanConnector.CHAN_ID_VY_TOUTIAO_4; }
        { string v = ChanConnector.CHAN_ID_TouTiao_Juhe; }
        { string v = ChanConnector.CHAN_ID_HQApple; }
        { string v = ChanConnector.CHAN_ID_TouTiao01; }
        { string v = ChanConnector.CHAN_ID_TouTiao02; }
        { string v = ChanConnector.CHAN_ID_TouTiao03; }
        { string v = ChanConnector.CHAN_ID_TouTiao04; }
        { string v = ChanConnector.CHAN_ID_TouTiao05; }
        { string v = ChanConnector.CHAN_ID_TouTiao06; }
        { string v = ChanConnector.CHAN_ID_KuaiShow; }
        { string v = ChanConnector.CHAN_ID_TouFangTongYong; }
        { string v = ChanConnector.CHAN_ID_TenCent01; }
        { string v = ChanConnector.CHAN_ID_TenCent02; }
        { string v = ChanConnector.CHAN_ID_VY_TOUTIAO_5; }
        { string v = ChanConnector.CHAN_ID_TChineseGP; }
        { string v = ChanConnector.CHAN_ID_TChineseIOS; }
        { string v = ChanConnector.CHAN_ID_TChinese7R; }
        { string v = ChanConnector.CHAN_ID_OSPREN; }
        { int v = ChanConnector.MarveshChannelIdBegin; }
        { int v = ChanConnector.MarveshChannelIdEnd; }
        { int v = ChanConnector.ToutiaoChannelBegin; }
        { int v = ChanConnector.ToutiaoChanneEnd; }
        { int v = ChanConnector.JvHeChannelBegin; }
        { int v = ChanConnector.JvHeChannelEnd; }
        { int v = ChanConnector.YingHeChannelBegin; }
        { int v = ChanConnector.YingHeChannelEnd; }
        { int v = ChanConnector.YYBChannelBegin; }
        { int v = ChanConnector.YYBChanneEnd; }
        { int v = ChanConnector.WhiteChannelBegin; }
        { int v = ChanConnector.WhiteChanneEnd; }
        { int v = ChanConnector.AndroidChannelBegin; }
        { int v = ChanConnector.AndroidChannelEnd; }
        { int v = ChanConnector.AppleChannelBegin; }
        { int v = ChanConnector.AppleChannelEnd; }
        { int v = ChanConnector.SpecialChannelBegin; }
        { int v = ChanConnector.SpecialChannelEnd; }
        { int v = ChanConnector.MarketChannelBegin; }
        { int v = ChanConnector.MarketChannelEnd; }
        { string v = ChanConnector.PKG_IOS_NATIVE_HW; }
        { string v = ChanConnector.PKG_IOS_Ospren; }
        { string v = ChanConnector.PKG_IOS_TChinese; }
        { string v = ChanConnector.PKG_IOS_Caskeld; }
        { string v = ChanConnector.PKG_IOS_Yarrick; }
        { string v = ChanConnector.PKG_IOS_Pandrel; }
        { bool v = oChanConnector.m_bDirectLogin; oChanConnector.m_bDirectLogin = v; }
        { bool v = ChanConnector.s_IsLogined; ChanConnector.s_IsLogined = v; }
        { bool v = ChanConnector.bGameServerLoggedin; ChanConnector.bGameServerLoggedin = v; }
        { string v = ChanConnector.s_LoginMsg; ChanConnector.s_LoginMsg = v; }
        { ChanConnector.LoginSuccessCallBack v = ChanConnector.s_LoginSuccessCallBack; ChanConnector.s_LoginSuccessCallBack = v; }
        { ChanConnector.LoginFailCallBack v = ChanConnector.s_LoginFailCallBack; ChanConnector.s_LoginFailCallBack = v; }
        { string v = ChanConnector.AppDownloadUrl; ChanConnector.AppDownloadUrl = v; }
        { bool v = ChanConnector.IsForceUpdateApp; ChanConnector.IsForceUpdateApp = v; }
        { bool v = ChanConnector.bResourceLoading; ChanConnector.bResourceLoading = v; }
        { bool v = ChanConnector.bResourceUpdateStart; ChanConnector.bResourceUpdateStart = v; }
        { string v = ChanConnector.CacheRoleLevel; ChanConnector.CacheRoleLevel = v; }
        ChanConnector.ReleaseChannel();
        ChanConnector.CheckAppUpdate();
        ChanConnector.StartLogin();
        ChanConnector.StartLogout();
        ChanConnector.OnBackToLoginEnd();
        ChanConnector.onLoginSuccess(default(string));
        ChanConnector.onEnterRegisterPage();
        ChanConnector.onEnterLoginPage();
        ChanConnector.EnterUserCenter();
        ChanConnector.ShowUserCenter();
        ChanConnector.ShowCallCenter();
        ChanConnector.EnterBBS();
        ChanConnector.ShowToolBar();
        ChanConnector.HideToolBar();
        ChanConnector.ShowQuestion();
        ChanConnector.RequestRealNameInfo();
        ChanConnector.getBindCheck();
        { bool r = ChanConnector.IsSDKBind(); }
        ChanConnector.ReqPaymentGoodsList();
        ChanConnector.BatchPaymentVerify();
        ChanConnector.RemovePaymentRecord(default(string));
        ChanConnector.YSDKSetOrderId(default(string));
        ChanConnector.SetTradeInfo(default(string));
        ChanConnector.onEnterChargePage(default(string));
        ChanConnector.RoleCreatePageEvent();
        ChanConnector.AppVersionCheck(default(string));
        ChanConnector.onActivate();
        ChanConnector.onFinishLoaded(default(long));
        ChanConnector.onEnterBackground();
        ChanConnector.JoinUnion();
        ChanConnector.GameTaskMoveEvent(default(string));
        ChanConnector.OnFirstPurchase();
        ChanConnector.GameUnionUserJoinedEventAndAfCustomerUserId(default(string));
        ChanConnector.GameChooseProfessionEvent(default(string));
        ChanConnector.GameVIPLevelEvent(default(string));
        ChanConnector.RecordDot(default(string));
        { string r = ChanConnector.GetChannelName(); }
        { string r = ChanConnector.GetPlatformEnName(); }
        { string r = ChanConnector.GetPlatformCnName(); }
        { string r = ChanConnector.GetDeviceVendor(); }
        { string r = ChanConnector.GetPackageName(); }
        { string r = ChanConnector.getChannelData(); }
        { string r = ChanConnector.getGameId(); }
        { string r = ChanConnector.getGameKey(); }
        { long r = ChanConnector.getAvaliableStorageSize(); }
        { bool r = ChanConnector.IsYSDKChannel(); }
        ChanConnector.ysdkStartLogin(default(int));
        { int r = ChanConnector.YSDKGetPlatformId(); }
        ChanConnector.YSDKPerformFeature(default(string));
        ChanConnector.RequestOppoVipInfo();
        { bool r = ChanConnector.IsFromOppoGameCenter(); }
        ChanConnector.LaunchOppoGameCenter();
        ChanConnector.LaunchOppoForum();
        ChanConnector.LaunchVivoForum();
        ChanConnector.ShowHudTips(default(string));
        ChanConnector.CloseHudTips();
        ChanConnector.InitChannel();
        oChanConnector.onPause();
        oChanConnector.onResume();
        oChanConnector.onDestroy();
        ChanConnector.ExitGame();
        ChanConnector.RealExitGameFromSDK();
        ChanConnector.ShowSwitchAndBindDialog();
        ChanConnector.getAreaCodeList();
        ChanConnector.requestPermission(default(string));
        ChanConnector.OpenFBFanGroup();
        ChanConnector.OpenLineComunity();
        ChanConnector.SetUserId(default(string));
        ChanConnector.StartPaymentWithGoodInfo(default(KXPayGoodInfo));
        ChanConnector.InitProduct(default(string));
        { int r = ChanConnector.GetKnbByMoneyForVietnam(default(int)); }
        ChanConnector.ResourceLoading(default(string));
        ChanConnector.ResourceUpdateStart(default(string));
        { JsonData r = ChanConnector.GetJsonData(); }
        ChanConnector.GameEvent(default(JsonData));
        ChanConnector.RoleLoggedin(default(string));
        ChanConnector.RoleCreated(default(string));
        ChanConnector.GameServerLoggedin(default(string));
        ChanConnector.SubmitGiftCode(default(string));
        ChanConnector.OnlineTimePrintPoint(default(int));
        { string r = ChanConnector.GetChannelId(); }
        { int r = ChanConnector.GetPlatformId(); }
        { string r = ChanConnector.GetSystemName(); }
        { string r = ChanConnector.GetGameName(); }
        { string r = ChanConnector.GetServerName(); }
        { string r = ChanConnector.GetServerId(); }
        { string r = ChanConnector.GetAppDownloadUrl(); }
        ChanConnector.GetDeviceId();
        ChanConnector.GetChannelType();
        ChanConnector.GetIdfa();
        ChanConnector.GetUUIDInKeyChain();
        ChanConnector.GetDeviceSN();
        { bool r = ChanConnector.IsMarVeshAnyChannel(); }
        { bool r = ChanConnector.IsTouTiaoPlatform(); }
        { bool r = ChanConnector.IsJvhePlatform(); }
        { bool r = ChanConnector.IsYingHePlatform(); }
        { bool r = ChanConnector.IsYYBPlatform(); }
        { bool r = ChanConnector.IsWhitePlatform(); }
        { bool r = ChanConnector.IsAndroidPlatform(); }
        { bool r = ChanConnector.IsApplePlatform(); }
        { bool r = ChanConnector.IsSpecialPlatform(); }
        { bool r = ChanConnector.IsMarketPlatform(); }
        { bool r = ChanConnector.Is7RWeb(); }
        { bool r = ChanConnector.IsOspren(); }
        { bool r = ChanConnector.IsNativeHWIosByBundleId(); }
        { bool r = ChanConnector.IsNativeKrevIosByBundleId(); }
        { bool r = ChanConnector.IsOsprenIosByBundleId(); }
        { bool r = ChanConnector.IsCaskeldIosByBundleId(); }
        { bool r = ChanConnector.IsYarrickIosByBundleId(); }
        { bool r = ChanConnector.IsPandrelIosByBundleId(); }
        { bool r = ChanConnector.IsQVQuickIosByBundleId(); }
        { bool r = ChanConnector.IsQVQuickdot1ByBundleId(); }
        { bool r = ChanConnector.IsTrelixVD42ByBundleId(); }
        { bool r = ChanConnector.IsTrelixKoreaByBundleId(); }
        { bool r = ChanConnector.IsHWIosThaiByBundleId(); }
        { bool r = ChanConnector.IsHWIosEnglishByBundleId(); }
        { bool r = ChanConnector.IsOneStoreByPacketName(); }
        { bool r = ChanConnector.IsVietnamByBundleId(); }
        { bool r = ChanConnector.IsVietnamLiteByBundleId(); }
        { bool r = ChanConnector.IsKoreaOneStoreByBundleId(); }
        { bool r = ChanConnector.IsEnglishAnyChannel(); }
        { bool r = ChanConnector.IsPermanetShutDownGuoNeiSDK(); }
        { bool r = ChanConnector.IsTempShutDownGuoNeiIp(); }
        ChanConnector.SetFiveStarDialogListener(default(string), default(string));
        ChanConnector.onChargeCallBack(default(string), default(string), default(int), default(string), default(double), default(string), default(int));
        ChanConnector.RoleLoginRequested(default(string), default(string));
        ChanConnector.GameServerListed(default(string), default(string), default(string));
        ChanConnector.ResourceServerVisit(default(string), default(string));
        ChanConnector.onEvent(default(string), default(string));
        ChanConnector.onMissionCallBack(default(string), default(int));
        ChanConnector.onReward(default(double), default(string));
        ChanConnector.onPurchase(default(string), default(int), default(double));
        ChanConnector.onUse(default(string), default(int), default(double));
        ChanConnector.GameTaskMovedEvent(default(string), default(string));
        ChanConnector.GameLevelChangedEvent(default(string), default(string));
        ChanConnector.GameRealmLevelEvent(default(string), default(string));
        ChanConnector.updateRoleInfo(default(string), default(string), default(string), default(string), default(string), default(string), default(string), default(string), default(string), default(string), default(string));
        ChanConnector.setAccountInfo(default(string), default(string), default(string), default(string), default(int), default(int), default(int), default(string));
        ChanConnector.getVerifyCodeCheck(default(string), default(string));
        ChanConnector.getBindPhoneAccount(default(string), default(string), default(string));
        ChanConnector.ShowTransferCustomDialog(default(string), default(string));
        ChanConnector.ResourceUpdate(default(string), default(string), default(string));
        ChanConnector.CustomizedEvent(default(string), default(string), default(string));
        ChanConnector.SendGameInfoLog(default(string), default(string), default(string), default(string), default(string));
        ChanConnector.Pay(default(string), default(int), default(int), default(int), default(string), default(int), default(string), default(int), default(string), default(string), default(string), default(string), default(string), default(string), default(string));

        // KXPayGoodInfo
        new KXPayGoodInfo();
        { string v = oKXPayGoodInfo.order_id; oKXPayGoodInfo.order_id = v; }
        { int v = oKXPayGoodInfo.type; oKXPayGoodInfo.type = v; }
        { string v = oKXPayGoodInfo.goods_describe; oKXPayGoodInfo.goods_describe = v; }
        { string v = oKXPayGoodInfo.goods_icon; oKXPayGoodInfo.goods_icon = v; }
        { string v = oKXPayGoodInfo.goods_id; oKXPayGoodInfo.goods_id = v; }
        { string v = oKXPayGoodInfo.goods_name; oKXPayGoodInfo.goods_name = v; }
        { string v = oKXPayGoodInfo.goods_price; oKXPayGoodInfo.goods_price = v; }
        { string v = oKXPayGoodInfo.goods_number; oKXPayGoodInfo.goods_number = v; }
        { string v = oKXPayGoodInfo.goods_register_id; oKXPayGoodInfo.goods_register_id = v; }
        { string v = oKXPayGoodInfo.role_id; oKXPayGoodInfo.role_id = v; }
        { string v = oKXPayGoodInfo.role_name; oKXPayGoodInfo.role_name = v; }
        { int v = oKXPayGoodInfo.role_level; oKXPayGoodInfo.role_level = v; }
        { int v = oKXPayGoodInfo.vip_level; oKXPayGoodInfo.vip_level = v; }
        { string v = oKXPayGoodInfo.oId; oKXPayGoodInfo.oId = v; }
        { string v = oKXPayGoodInfo.token; oKXPayGoodInfo.token = v; }
        { string v = oKXPayGoodInfo.userName; oKXPayGoodInfo.userName = v; }
        { string v = oKXPayGoodInfo.mUID; oKXPayGoodInfo.mUID = v; }
        { string v = oKXPayGoodInfo.gameName; oKXPayGoodInfo.gameName = v; }
        { string v = oKXPayGoodInfo.app_name; oKXPayGoodInfo.app_name = v; }
        { string v = oKXPayGoodInfo.server_name; oKXPayGoodInfo.server_name = v; }
        { string v = oKXPayGoodInfo.group_id; oKXPayGoodInfo.group_id = v; }
        { string v = oKXPayGoodInfo.pushinfo; oKXPayGoodInfo.pushinfo = v; }
        { int v = oKXPayGoodInfo.balance; oKXPayGoodInfo.balance = v; }
        { string v = oKXPayGoodInfo.party_name; oKXPayGoodInfo.party_name = v; }
        { JsonData v = oKXPayGoodInfo.monthCard; oKXPayGoodInfo.monthCard = v; }
        { JsonData v = oKXPayGoodInfo.growthFund; oKXPayGoodInfo.growthFund = v; }
        { string r = oKXPayGoodInfo.ToJson(); }

        // ChannelInfo
        new ChannelInfo();
        { string v = oChannelInfo.id; oChannelInfo.id = v; }
        { string v = oChannelInfo.appVer; oChannelInfo.appVer = v; }
        { string v = oChannelInfo.force; oChannelInfo.force = v; }
        { string v = oChannelInfo.url; oChannelInfo.url = v; }

        // QKDot
        { QKDot v = QKDot.Instance; }
        { string v = oQKDot.openId; }
        oQKDot.RecordDot(default(string));
        oQKDot.Update();
        oQKDot.Init(default(string), default(string), default(string));

        // QKEvent
        { NativeDictionary<string, int> v = QKEvent.EventNameToID; }
        { string v = QKEvent.EVENT_DEVICE_ACTIVATION; }
        { string v = QKEvent.EVENT_SHOWPRIVICE; }
        { string v = QKEvent.EVENT_SPLASH_STOP; }
        { string v = QKEvent.EVENT_SDK_INIT; }
        { string v = QKEvent.EVENT_CLIENT_STARTUP; }
        { string v = QKEvent.EVENT_HOTFIX_START; }
        { string v = QKEvent.EVENT_HOTFIX_END; }
        { string v = QKEvent.EVENT_AB_INIT_FINISH; }
        { string v = QKEvent.HotFixCodeLoaded; }
        { string v = QKEvent.EVENT_CONFIG_REQUEST_SUCCESS; }
        { string v = QKEvent.EVENT_LOGIN_UI; }
        { string v = QKEvent.EVENT_SDK_LOGIN_SUCCESS; }
        { string v = QKEvent.EVENT_UI_SELECT_ROLE; }
        { string v = QKEvent.EVENT_UI_CREATE_ROLE; }
        { string v = QKEvent.EVENT_UI_KNEAD_FACE; }
        { string v = QKEvent.EVENT_KNEAD_FACE_END; }
        { string v = QKEvent.EVENT_SEND_CREATEROLE_MSG; }
        { string v = QKEvent.EVENT_CREATE_ROLE_SUCCESS; }
        { string v = QKEvent.EVENT_CREATE_ROLE_FAIL; }
        { string v = QKEvent.EVENT_SEND_SELECTROLE_MSG; }
        { string v = QKEvent.EVENT_SHOWLOADING; }
        { string v = QKEvent.EVENT_SVR_NOTIFY_LOADINGSCENE; }
        { string v = QKEvent.EVENT_CLIENT_LOADSCENE; }
        { string v = QKEvent.EVENT_SCENE_RES_LOADED; }
        { string v = QKEvent.EVENT_BEGIN_ACTIVE_SCENE; }
        { string v = QKEvent.EVENT_MAIN_UI_LOADED; }
        { string v = QKEvent.EVENT_FOR_OTHER_RES; }
        { string v = QKEvent.EVENT_OTHER_RES_LOAD_FINISH; }
        { string v = QKEvent.EVENT_ENTER_GAME; }
        { string v = QKEvent.EVENT_LOADING_9; }
        QKEvent.Init();

        // Game_Event
        { string v = Game_Event.EVENT_NAME_PURCHASE_START; }
        { string v = Game_Event.EVENT_NAME_GAME_QUIT; }

        // GameStatics
        GameStatics.DeviceActivationMonitor(default(int));
        GameStatics.SkerrowReportLog(default(string));

        // HWSDKWrapper
        new HWSDKWrapper();

        // PhoneInfoLogicHelper
        new PhoneInfoLogicHelper();
        { float r = oPhoneInfoLogicHelper.GetiOSBatteryLevel(); }
        { int r = oPhoneInfoLogicHelper.GetiOSBatteryState(); }

        // AndroidFuction
        AndroidFuction.CallChannelMethod(s, objects);
        { bool r = AndroidFuction.CallChannelMethod<bool>(s, objects); }
        { int r = AndroidFuction.CallPluginMethod<int>(s, s, objects); }
        { string r = AndroidFuction.CallVantorPlayerActivityMethod<string>(s, objects); }

        // PushNotificationConnector
        { IPushNotifactionPlatWrapper v = PushNotificationConnector.Instence; }
        PushNotificationConnector.init(default(bool));
        PushNotificationConnector.addLocalNotifications();
        PushNotificationConnector.clearAllLocalNotification();
        PushNotificationConnector.requestRegistrationID();
        { string r = PushNotificationConnector.getRegistrationID(); }
        PushNotificationConnector.setRegistrationID(default(string));
        { int r = PushNotificationConnector.restartApp(); }
        PushNotificationConnector.CopyTextToClipboard(default(string));
        PushNotificationConnector.removeLocalNotification(default(string));
        PushNotificationConnector.removeLocalNotification(default(int));
        PushNotificationConnector.SetTags(default(int), default(System.Collections.Generic.IList<string>));
        PushNotificationConnector.SetTags(default(System.Collections.Generic.IList<string>));

        // IPushNotifactionPlatWrapper
        oIPushNotifactionPlatWrapper.jpushSetDebugMode(default(bool));
        oIPushNotifactionPlatWrapper.addLocalNotification(default(string));
        oIPushNotifactionPlatWrapper.clearAllLocalNotification();
        oIPushNotifactionPlatWrapper.requestRegistrationID();
        { int r = oIPushNotifactionPlatWrapper.RestartApp(); }
        oIPushNotifactionPlatWrapper.CopyTextToClipboard(default(string));
        oIPushNotifactionPlatWrapper.removeLocalNotification(default(string));
        oIPushNotifactionPlatWrapper.removeLocalNotification(default(int));
        oIPushNotifactionPlatWrapper.SetTags(default(int), default(string));
        oIPushNotifactionPlatWrapper.SetTags(default(System.Collections.Generic.IList<string>));

        // SpeechRecogConnector
        new SpeechRecogConnector();
        { ISpeechRecogPlatWrapper v = SpeechRecogConnector.Instence; }
        SpeechRecogConnector.initSDK(default(bool));
        { bool r = oSpeechRecogConnector.startSpeech(); }
        oSpeechRecogConnector.stopSpeech();
        oSpeechRecogConnector.cancelSpeech();
        { bool r = oSpeechRecogConnector.playPcmAudioWithData(default(string)); }
        { bool r = oSpeechRecogConnector.playPcmAudioWithFilePath(default(string)); }
        oSpeechRecogConnector.stopPcmAudio();
        oSpeechRecogConnector.setHighVolLimit(default(int));

        // ISpeechRecogPlatWrapper
        oISpeechRecogPlatWrapper.initSDK(default(bool));
        { bool r = oISpeechRecogPlatWrapper.startSpeech(); }
        oISpeechRecogPlatWrapper.stopSpeech();
        oISpeechRecogPlatWrapper.cancelSpeech();
        { bool r = oISpeechRecogPlatWrapper.playPcmAudioWithData(default(string)); }
        { bool r = oISpeechRecogPlatWrapper.playPcmAudioWithFilePath(default(string)); }
        oISpeechRecogPlatWrapper.stopPcmAudio();
        oISpeechRecogPlatWrapper.setHighVolLimit(default(int));
        { bool r = oISpeechRecogPlatWrapper.isRecordPermissionGranted(); }
        oISpeechRecogPlatWrapper.showPoorPowerAlert();

        // TakePhotoConnector
        new TakePhotoConnector();
        { ITakePhotoWrapper v = TakePhotoConnector.Instance; }
        TakePhotoConnector.init();
        oTakePhotoConnector.SnapShot(default(TakePhotoEventListener.TakePhotoFinishDelegate));
        oTakePhotoConnector.SaveToAlbum(default(byte[]));

        // ITakePhotoWrapper
        oITakePhotoWrapper.SnapShot(default(TakePhotoEventListener.TakePhotoFinishDelegate));
        oITakePhotoWrapper.SaveToAlbum(default(byte[]));

        // TakePhotoEventListener

        // TakePhotoHelper
        { string v = TakePhotoHelper.IMAGE_FILE_NAME; }
        { string v = TakePhotoHelper.DefaultSavePath; }
        { string v = TakePhotoHelper.TempShareSavePath; }
        { System.Collections.IEnumerator r = TakePhotoHelper.getTexture2d(default(TakePhotoEventListener.TakePhotoFinishDelegate)); }
    }
}
