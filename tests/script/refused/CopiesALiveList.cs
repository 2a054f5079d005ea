using System.Collections.Generic;

// Writes to a copy of the list that native code keeps would be lost, so the copy is made only when asked
// for: this does not compile.
public static class CopiesALiveList {
    public static void Write(MeshControl control) {
        List<ModifyDataGroup> groups = control.modifyDataGroup;
        groups.Clear();
    }
}
