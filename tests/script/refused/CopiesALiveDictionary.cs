using System.Collections.Generic;

// Writes to a copy of the dictionary that native code keeps would be lost, so the copy is made only when
// asked for: this does not compile.
public static class CopiesALiveDictionary {
    public static void Write(UILabelStrDicDataProvider provider) {
        Dictionary<int, string> cache = provider.GetData();
        cache[7] = "seven";
    }
}
