public class Unrelated { }
