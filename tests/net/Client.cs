using System;
using Vantor;

public class Small {
    [FieldNumber(1)] public int Id { get; set; }
    [FieldNumber(2)] public long Time { get; set; }
    [FieldNumber(3)] public string Name { get; set; }
}

public class Stranger { }

/// <summary>Logs what the connection tells it, and does what a message's name says.</summary>
public class HotFixStart {
    static readonly NetWorkHelper Net = NetWorkHelper.Instance;

    public static void Start() {
        Net.ProtoNetSerializeHelper.RegisterIDName(0x1234, typeof(Small));
        Net.m_ActOnConnect = () => Net.IsConnected = true;
        Net.m_ActOnDisConnect = reason => Log.Info("lost: " + reason);
        Net.ShowConnectFail = why => Log.Info("failed: " + why);
        Net.ResetConnect = () => Log.Info("reset");
        Net.m_ActProcessData = message => Obey((Small)message);
        GfxLogicBrige.GfxEventManager.RegisterEvent(GfxEventType.Gfx_SocketConnectException, () => Log.Info("event"));
    }

    static void Obey(Small message) {
        Log.Info("got " + message.Id);
        switch (message.Name) {
            case "answer": Net.SendMessage(new Small { Id = -message.Id, Name = "旅人" }); break;
            case "refuse": Log.Info(Net.RealSendMessage(new Stranger()) + " " + Net.SendMessage(new Stranger())); break;
            case "close": Net.CloseConnect(); break;
            case "reconnect": Net.ConnectServer(); break;
            case "poll": Net.OnRecvMessage(); break;
            case "pong":
                ServerTimeHelperScriptMain.UpdateTime(ServerTimeHelperScriptMain.CurLocalTime, message.Time);
                var time = new ServerTimeHelperScriptMain();
                DateTime later = ServerTimeHelperScriptMain.GeDateTimeAddMintes(time.GetCurDateTime().Ticks, 1.5f);
                Log.Info(later.ToString("s") + " " + time.GetCurHour() + " " + time.GetMonthWithTicks(later.Ticks));
                break;
        }
    }
}
