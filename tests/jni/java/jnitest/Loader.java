package jnitest;

/** Loads the library from a class of the application class loader, which then owns its natives. */
public final class Loader {
  private Loader() {}

  public static void load(String path) {
    System.load(path);
  }
}
