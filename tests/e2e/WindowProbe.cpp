// Lists the windows a person would see, for a test that drives the client with real input:
// every visible top-level window of the session (top of the stack first) and every window of
// one process with all its child windows, one tab-separated line each (texts in UTF-8):
//   kind hwnd parent pid z id class visible enabled wl wt wr wb cl ct cr cb text
// kind is "top" or "child", z the stacking place of the top-level window (0 = topmost, the
// child's own top-level window's place for a child), w* the window's and c* its client area's
// screen rectangle. Only the window manager's records are read; the program is not asked.
//   WindowProbe.exe PID
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Listing {
  DWORD dwPid;
  int nZ;
};

std::string Utf8Text(HWND hWnd) {
  wchar_t wsz[512] = L"";
  GetWindowTextW(hWnd, wsz, 512);
  char sz[1536] = "";
  WideCharToMultiByte(CP_UTF8, 0, wsz, -1, sz, sizeof(sz), nullptr, nullptr);
  // Tabs and line breaks would split the line.
  for (char* p = sz; *p != '\0'; ++p)
    if (*p == '\t' || *p == '\r' || *p == '\n') *p = ' ';
  return sz;
}

void PrintWindow(const char* pszKind, HWND hWnd, DWORD dwPid, int nZ) {
  RECT rcWnd = {}, rcClient = {};
  GetWindowRect(hWnd, &rcWnd);
  GetClientRect(hWnd, &rcClient);
  POINT ptTopLeft = {rcClient.left, rcClient.top};
  POINT ptBottomRight = {rcClient.right, rcClient.bottom};
  ClientToScreen(hWnd, &ptTopLeft);
  ClientToScreen(hWnd, &ptBottomRight);
  char szClass[128] = "";
  GetClassNameA(hWnd, szClass, sizeof(szClass));
  HWND hParent = (GetWindowLongPtrA(hWnd, GWL_STYLE) & WS_CHILD) ? GetParent(hWnd) : nullptr;
  printf("%s\t%lld\t%lld\t%lu\t%d\t%d\t%s\t%d\t%d\t%ld\t%ld\t%ld\t%ld\t%ld\t%ld\t%ld\t%ld\t%s\n",
         pszKind, (long long)(LONG_PTR)hWnd, (long long)(LONG_PTR)hParent, (unsigned long)dwPid,
         nZ, GetDlgCtrlID(hWnd), szClass, IsWindowVisible(hWnd) ? 1 : 0,
         IsWindowEnabled(hWnd) ? 1 : 0, rcWnd.left, rcWnd.top, rcWnd.right, rcWnd.bottom,
         ptTopLeft.x, ptTopLeft.y, ptBottomRight.x, ptBottomRight.y, Utf8Text(hWnd).c_str());
}

BOOL CALLBACK OnChild(HWND hWnd, LPARAM lParam) {
  const Listing* p = (const Listing*)lParam;
  PrintWindow("child", hWnd, p->dwPid, p->nZ);
  return TRUE;
}

BOOL CALLBACK OnTopLevel(HWND hWnd, LPARAM lParam) {
  Listing* p = (Listing*)lParam;
  DWORD dwPid = 0;
  GetWindowThreadProcessId(hWnd, &dwPid);
  int nZ = p->nZ++;
  if (dwPid != p->dwPid && !IsWindowVisible(hWnd)) return TRUE;
  PrintWindow("top", hWnd, dwPid, nZ);
  if (dwPid == p->dwPid) {
    Listing children = {dwPid, nZ};
    EnumChildWindows(hWnd, OnChild, (LPARAM)&children);
  }
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: WindowProbe PID\n");
    return 2;
  }
  Listing listing = {(DWORD)strtoul(argv[1], nullptr, 10), 0};
  EnumWindows(OnTopLevel, (LPARAM)&listing);
  fflush(stdout);
  return 0;
}
