package com.Halvermoor.Loremantle;

/** Stand-in for the class outside the "kx" package that declares two of the native callbacks. */
public final class Game {
  private Game() {}

  public static native void UpString(String userId, String token);

  public static native void returnLoginGame();
}
