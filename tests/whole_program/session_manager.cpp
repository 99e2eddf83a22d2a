// A minimal X session manager for the logout test: it takes one client,
// asks it to save itself for a shutdown on SIGUSR1 (interaction allowed),
// grants every interaction asked for, and sends "die" when the client has
// saved without cancelling. Each step is printed on a line of its own; the
// first line is the SESSION_MANAGER value the client needs.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// The signal handler does nothing but set this flag; the loop in main does the protocol work,
// since Xlib-style calls and printing are not allowed in a handler. The callbacks run inside
// IceProcessMessages on that same thread, so the other globals need no lock.
volatile sig_atomic_t g_logout_asked = 0;
std::vector<IceConn> g_connections;
SmsConn g_client = nullptr;
bool g_cancelled = false;

// A negative value means the event has no number, while 0 is printed: Report("saved success", 0)
// gives "saved success 0".
void Report(const char* event, int value = -1) {
  if (value < 0) {
    std::printf("%s\n", event);
  } else {
    std::printf("%s %d\n", event, value);
  }
  // Output to a pipe is buffered in full, so without the flush a waiting reader would not see the
  // step.
  std::fflush(stdout);
}

void WatchConnection(IceConn connection, IcePointer, Bool opening, IcePointer*) {
  if (opening) {
    g_connections.push_back(connection);
    return;
  }
  // IceCloseConnection leads here too, which is how a closed connection drops out of the next
  // poll.
  std::erase(g_connections, connection);
}

// The reply completes the registration; g_client is set only after it, so no logout is sent to a
// client that has no ID yet.
Status RegisterClient(SmsConn connection, SmPointer, char*) {
  char* id = SmsGenerateClientID(connection);
  SmsRegisterClientReply(connection, id ? id : const_cast<char*>("logout-test-client"));
  std::free(id);
  g_client = connection;
  Report("registered");
  return 1;
}

void InteractRequest(SmsConn connection, SmPointer, int) {
  Report("interact");
  SmsInteract(connection);
}

// A cancel must be remembered, because the client still reports its save as done afterwards and
// SaveYourselfDone must then hold back "die".
void InteractDone(SmsConn connection, SmPointer, Bool cancel_shutdown) {
  Report("interact-done cancel", cancel_shutdown ? 1 : 0);
  if (cancel_shutdown) {
    g_cancelled = true;
    SmsShutdownCancelled(connection);
  }
}

// Requests from the client itself are dropped; a save starts only from the signal.
void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void SaveYourselfPhase2Request(SmsConn connection, SmPointer) {
  SmsSaveYourselfPhase2(connection);
}

// Only g_cancelled decides about "die"; the client's success value is printed but not acted on.
void SaveYourselfDone(SmsConn connection, SmPointer, Bool success) {
  Report("saved success", success ? 1 : 0);
  if (!g_cancelled) {
    Report("die");
    SmsDie(connection);
  }
}

void CloseConnection(SmsConn connection, SmPointer, int count, char** reasons) {
  SmFreeReasons(count, reasons);
  if (connection == g_client) g_client = nullptr;
  Report("closed");
  // The ICE connection must be fetched before SmsCleanUp frees the session object that holds it.
  IceConn ice = SmsGetIceConnection(connection);
  SmsCleanUp(connection);
  // Without negotiation the close happens at once instead of waiting for the peer to agree.
  IceSetShutdownNegotiation(ice, False);
  IceCloseConnection(ice);
}

// The callback owns the array and each property in it, so both are freed; nothing is kept, and
// GetProperties answers with an empty list.
void SetProperties(SmsConn, SmPointer, int count, SmProp** properties) {
  for (int i = 0; i < count; ++i) SmFreeProperty(properties[i]);
  std::free(properties);
}

void DeleteProperties(SmsConn, SmPointer, int count, char** names) {
  for (int i = 0; i < count; ++i) std::free(names[i]);
  std::free(names);
}

void GetProperties(SmsConn connection, SmPointer) {
  SmsReturnProperties(connection, 0, nullptr);
}

Status NewClient(SmsConn, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**) {
  *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
          SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
          SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
          SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
  callbacks->register_client.callback = RegisterClient;
  callbacks->interact_request.callback = InteractRequest;
  callbacks->interact_done.callback = InteractDone;
  callbacks->save_yourself_request.callback = SaveYourselfRequest;
  callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
  callbacks->save_yourself_done.callback = SaveYourselfDone;
  callbacks->close_connection.callback = CloseConnection;
  callbacks->set_properties.callback = SetProperties;
  callbacks->delete_properties.callback = DeleteProperties;
  callbacks->get_properties.callback = GetProperties;
  return 1;
}

// Only clients on this machine's own sockets: the listener also has TCP
// ports, which nobody else may use to join the test's session.
Bool AnyLocalHost(char* host) {
  // A null host becomes an empty name, which matches neither prefix and is refused.
  const std::string_view name = host ? host : "";
  return name.starts_with("local/") || name.starts_with("unix/");
}

void AcceptConnection(IceListenObj listener) {
  IceAcceptStatus accepted;
  IceConn connection = IceAcceptConnection(listener, &accepted);
  if (!connection) return;
  IceConnectStatus status;
  // An accepted socket is still pending until the ICE handshake is through, and only processing
  // messages moves it on. An I/O error leaves the status pending, so the connection is closed
  // below.
  while ((status = IceConnectionStatus(connection)) == IceConnectPending) {
    if (IceProcessMessages(connection, nullptr, nullptr) == IceProcessMessagesIOError) break;
  }
  if (status != IceConnectAccepted) IceCloseConnection(connection);
}

}  // namespace

int main() {
  char error[256];
  if (!SmsInitialize("rovo-test", "1.0", NewClient, nullptr, AnyLocalHost, sizeof error, error)) {
    std::fprintf(stderr, "SmsInitialize: %s\n", error);
    return 1;
  }
  IceAddConnectionWatch(WatchConnection, nullptr);
  int count = 0;
  IceListenObj* listeners = nullptr;
  if (!IceListenForConnections(&count, &listeners, sizeof error, error)) {
    std::fprintf(stderr, "IceListenForConnections: %s\n", error);
    return 1;
  }
  for (int i = 0; i < count; ++i) IceSetHostBasedAuthProc(listeners[i], AnyLocalHost);
  char* ids = IceComposeNetworkIdList(count, listeners);
  std::printf("SESSION_MANAGER=%s\n", ids);
  std::fflush(stdout);
  std::free(ids);
  signal(SIGUSR1, [](int) { g_logout_asked = 1; });

  for (;;) {
    // A signal that comes before a client has registered stays set and is served once one has.
    if (g_logout_asked && g_client) {
      g_logout_asked = 0;
      g_cancelled = false;
      Report("logout");
      SmsSaveYourself(g_client, SmSaveBoth, True, SmInteractStyleAny, False);
    }
    std::vector<pollfd> fds;
    for (int i = 0; i < count; ++i)
      fds.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
    for (IceConn c : g_connections) fds.push_back({IceConnectionNumber(c), POLLIN, 0});
    // A signal interrupts poll, and one arriving just before it is noticed within 100 ms; both
    // ways lead back to the flag check.
    if (poll(fds.data(), fds.size(), 100) <= 0) continue;
    for (int i = 0; i < count; ++i) {
      if (fds[static_cast<size_t>(i)].revents & POLLIN) AcceptConnection(listeners[i]);
    }
    // Callbacks can change g_connections while messages are processed, so the loop walks a copy.
    // Connections accepted above have no pollfd yet: with 2 listeners and 1 older connection fds
    // holds 3 entries, so index 2 + 1 fails the bound and the newcomer waits for the next round.
    const std::vector<IceConn> open = g_connections;
    for (size_t i = 0; i < open.size() && count + i < fds.size(); ++i) {
      if (!(fds[static_cast<size_t>(count) + i].revents & (POLLIN | POLLHUP))) continue;
      if (IceProcessMessages(open[i], nullptr, nullptr) == IceProcessMessagesIOError) {
        // A broken connection never reaches CloseConnection, so its cleanup is done here, session
        // object before ICE connection.
        if (g_client && SmsGetIceConnection(g_client) == open[i]) {
          SmsCleanUp(g_client);
          g_client = nullptr;
          Report("closed");
        }
        IceSetShutdownNegotiation(open[i], False);
        IceCloseConnection(open[i]);
      }
    }
  }
}
