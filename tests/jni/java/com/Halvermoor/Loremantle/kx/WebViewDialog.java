package com.Halvermoor.Loremantle.kx;

import jnitest.Recorder;

/** Stand-in for the app's web-view dialog. */
public final class WebViewDialog {
  private WebViewDialog() {}

  public static void showWebViewWindow(String url, int x, int y, int width, int height) {
    Recorder.record(
        "kx.WebViewDialog.showWebViewWindow(" + url + "," + x + "," + y + "," + width + "," + height + ")");
  }

  public static void reMoveWebView() {
    Recorder.record("kx.WebViewDialog.reMoveWebView()");
  }
}
