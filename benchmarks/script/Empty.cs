public class HotFixStart {
    public static void Start() { }
}
