// A small SOCKS4A proxy for the connector's tests (no packaged server speaks SOCKS4A): reads
// the request, resolves a passed name itself, connects and relays both ways until one side
// closes. Listens on 127.0.0.1; stops on SIGTERM. It looks no name up: a passed name must be
// a dotted address or the test alias below, which stands for 127.0.0.1 and which the client
// cannot resolve itself (its 64-character label is refused by every resolver).
//   net_socks4a_proxy --port-file FILE
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
const std::string kTestAlias = std::string(64, 'p') + ".test";
volatile sig_atomic_t g_bStop = 0;
void OnSignal(int) { g_bStop = 1; }

bool ReadExact(int fd, unsigned char* p, size_t n) {
  while (n > 0) {
    ssize_t r = recv(fd, p, n, 0);
    if (r <= 0) return false;
    p += r;
    n -= (size_t)r;
  }
  return true;
}

// Reads a NUL-terminated field of at most 255 bytes.
bool ReadField(int fd, std::string& out) {
  out.clear();
  unsigned char ch;
  while (out.size() < 256) {
    if (!ReadExact(fd, &ch, 1)) return false;
    if (ch == 0) return true;
    out += (char)ch;
  }
  return false;
}

void Relay(int a, int b) {
  pollfd p[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
  char buffer[8192];
  while (!g_bStop) {
    int n = poll(p, 2, 200);
    if (n < 0 && errno != EINTR) return;
    for (int i = 0; i < 2; ++i) {
      if (!(p[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      ssize_t r = recv(p[i].fd, buffer, sizeof(buffer), 0);
      if (r <= 0) return;
      if (send(p[1 - i].fd, buffer, (size_t)r, MSG_NOSIGNAL) != r) return;
    }
  }
}

void Serve(int fd) {
  unsigned char req[8];
  std::string strUser, strHost;
  unsigned char reply[8] = {0, 91, 0, 0, 0, 0, 0, 0};
  int target = -1;
  if (ReadExact(fd, req, 8) && req[0] == 4 && req[1] == 1 && ReadField(fd, strUser)) {
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    memcpy(&addr.sin_port, req + 2, 2);
    memcpy(&addr.sin_addr, req + 4, 4);
    bool bOk = true;
    if (req[4] == 0 && req[5] == 0 && req[6] == 0 && req[7] != 0) {
      bOk = ReadField(fd, strHost);
      if (bOk && strHost == kTestAlias)
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      else if (bOk)
        bOk = inet_pton(AF_INET, strHost.c_str(), &addr.sin_addr) == 1;
    }
    if (bOk) {
      target = socket(AF_INET, SOCK_STREAM, 0);
      if (connect(target, (const sockaddr*)&addr, sizeof(addr)) == 0) {
        reply[1] = 90;
      } else {
        close(target);
        target = -1;
      }
    }
  }
  if (send(fd, reply, 8, MSG_NOSIGNAL) == 8 && target >= 0) Relay(fd, target);
  if (target >= 0) close(target);
  close(fd);
}
}  // namespace

int main(int argc, char** argv) {
  const char* pszPortFile = argc == 3 && strcmp(argv[1], "--port-file") == 0 ? argv[2] : NULL;
  signal(SIGTERM, OnSignal);
  signal(SIGINT, OnSignal);
  signal(SIGPIPE, SIG_IGN);
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr = {};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t nLen = sizeof(addr);
  if (bind(listener, (const sockaddr*)&addr, sizeof(addr)) != 0 || listen(listener, 16) != 0 ||
      getsockname(listener, (sockaddr*)&addr, &nLen) != 0) {
    perror("socks4a proxy");
    return 1;
  }
  if (pszPortFile) {
    std::string strTemp = std::string(pszPortFile) + ".tmp";
    FILE* f = fopen(strTemp.c_str(), "w");
    if (!f) return 1;
    fprintf(f, "%d\n", ntohs(addr.sin_port));
    fclose(f);
    rename(strTemp.c_str(), pszPortFile);
  }
  std::vector<std::thread> threads;
  while (!g_bStop) {
    pollfd p = {listener, POLLIN, 0};
    if (poll(&p, 1, 200) <= 0) continue;
    int fd = accept(listener, NULL, NULL);
    if (fd >= 0) threads.emplace_back(Serve, fd);
  }
  close(listener);
  for (std::thread& t : threads) t.join();
  return 0;
}
