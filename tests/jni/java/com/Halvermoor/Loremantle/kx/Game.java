package com.Halvermoor.Loremantle.kx;

import jnitest.Recorder;

/** Stand-in for the app's game class: its static methods and its native callbacks. */
public final class Game {
  private Game() {}

  public static void pay(int orderId, int fee) {
    Recorder.record("kx.Game.pay(" + orderId + "," + fee + ")");
  }

  public static void onExitKx() {
    Recorder.record("kx.Game.onExitKx()");
  }

  public static void setKXRole(String name, int userId, int level, String serverName) {
    Recorder.record("kx.Game.setKXRole(" + name + "," + userId + "," + level + "," + serverName + ")");
  }

  public static void MyYelkoInterface(int command) {
    Recorder.record("kx.Game.MyYelkoInterface(" + command + ")");
  }

  public static void wakeLockCloseOrOpen(int flag) {
    Recorder.record("kx.Game.wakeLockCloseOrOpen(" + flag + ")");
  }

  public static native void ChargeCallBack(int result, int orderId, int fee);

  public static native int getChargeType();

  public static native void exitGame();

  public static native void UpCode(String code);
}
