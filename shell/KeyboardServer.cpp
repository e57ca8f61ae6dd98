/*
 * Turns on XKB's detectable auto-repeat for this client when built with X11 keyboard support,
 * using the XCB connection that Qt's X11 interface exposes; other builds, or a session that is not
 * X11, answer false.
 */
#include "shell/KeyboardServer.h"

#include <QGuiApplication>

#ifdef TRIVOLO_X11_KEYBOARD
#include <xcb/xcb.h>
// The XKB header names a field "explicit", a keyword of C++.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>
#include <memory>
#endif

#ifdef TRIVOLO_X11_KEYBOARD
namespace {

xcb_connection_t* XConnection()
{
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

struct TFreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

} // namespace

bool AskForRepeatsWithoutReleases()
{
  xcb_connection_t* connection = XConnection();
  if (!connection)
    return false;
  const std::uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
  const std::unique_ptr<xcb_xkb_per_client_flags_reply_t, TFreeReply> reply(xcb_xkb_per_client_flags_reply(
    connection, xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0), nullptr));
  // A null reply, as from a failed request, counts as refused; otherwise the flag must be set in
  // the value the server sent back.
  return reply && (reply->value & flag);
}

#else
bool AskForRepeatsWithoutReleases()
{
  return false;
}
#endif
