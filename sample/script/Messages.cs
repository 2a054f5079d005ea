using Vantor;

/// <summary>The game server's messages. Each is one protocol-buffers message, sent after its id.</summary>
public static class Messages {
    public static void Register(ProtoNetSerializeHelper codec) {
        codec.RegisterIDName(1, typeof(LoginRequest));
        codec.RegisterIDName(2, typeof(LoginReply));
        codec.RegisterIDName(3, typeof(ClockRequest));
        codec.RegisterIDName(4, typeof(ClockReply));
        codec.RegisterIDName(5, typeof(EnterSceneRequest));
        codec.RegisterIDName(6, typeof(EnterSceneReply));
    }
}

public class LoginRequest {
    [FieldNumber(1)] public string account;
    [FieldNumber(2)] public string token;
}

public class LoginReply {
    [FieldNumber(1)] public long roleId;
    [FieldNumber(2)] public string name;
    [FieldNumber(3)] public int sceneId;
}

/// <summary>Times are milliseconds since the start of year 1, as ServerTimeHelperScriptMain counts them.</summary>
public class ClockRequest {
    [FieldNumber(1)] public long clientTime;
}

public class ClockReply {
    [FieldNumber(1)] public long clientTime;
    [FieldNumber(2)] public long serverTime;
}

public class EnterSceneRequest {
    [FieldNumber(1)] public int sceneId;
}

public class EnterSceneReply {
    [FieldNumber(1)] public int sceneId;
    [FieldNumber(2)] public string greeting;
    [FieldNumber(3)] public int travellers;
}
