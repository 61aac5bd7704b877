package org.trestle.platform;

/** Stand-in for the platform renderer that starts the library once its surface exists. */
public final class Renderer {
  private Renderer() {}

  public static native void nativeInit(int width, int height);
}
