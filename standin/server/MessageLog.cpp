// The stand-in server's message log: header words and fields decoded by a table of layouts.
#include "standin/server/MessageLog.h"

#include "net/Packet.h"
#include "standin/server/ServerProtocol.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <ctime>
#include <iconv.h>

namespace {

// One layout: "name@offset" words, "name@offset$len" texts, "name@offset*count" card lists
// whose count is the named word that comes before them.
struct FieldLayout {
  // The id alone is not the key: REQ_PLAY_CARDS, for one, has a layout for the request and another
  // for its reply, told apart by nKind.
  DWORD dwId;
  int nKind;  // 0 request or notification, 1 reply
  const char* pszFields;
};

// Offsets are bytes into the payload, and a plain entry is a signed little-endian 32-bit word. In
// "n@100 cards@104*" the word at 100 is the count and the cards follow at 104, 108 and so on.
// DecodeFields takes the last plain word it could read as the count, so the count has to stand
// directly before its list.
const FieldLayout kLayouts[] = {
    {REQUEST_ENTER_GAME, 0, "user@0 flags@4 game@8 room@12 table@16 chair@20 lookon@56"},
    {REQUEST_READY, 0, "user@0 room@4 table@8 chair@12"},
    {REQUEST_READY_CHECKED, 0, "user@0 room@4 table@8 chair@12"},
    {REQUEST_GAME_RUNNING, 0, "user@0 room@4 table@8 chair@12"},
    {REQUEST_GAME_DATA, 0, "user@0 room@4 table@8 chair@12"},
    {REQUEST_LEAVE_SEAT, 0, "user@0 room@4 table@8 chair@12 other@16 own_chair@24 own@28"},
    {REQUEST_ASK_LEAVE, 0, "user@0 room@4 table@8 chair@12 other@16 own_chair@24 own@28"},
    {REQUEST_CHAT, 0, "user@0 table@8 chair@12 text@48$62"},
    {REQUEST_CHAT_QUIET, 0, "user@0 table@8 chair@12 text@48$62"},
    {REQUEST_CALL_PLAYER, 0, "user@0 table@8 chair@12 called@16 called_chair@20"},
    {REQUEST_VALUE_201180, 0, "user@0 table@8 chair@12 value@16"},
    {REQUEST_NET_STATS, 0, "user@0 average@4 longest@8"},
    {REQUEST_SAFEBOX_QUERY, 0, "user@0 game@4"},
    {REQUEST_SAFEBOX_QUERY2, 0, "user@0 game@4"},
    {REQUEST_SAFEBOX_DEPOSIT, 0, "user@0 table@12 chair@16 amount@20 silver@80 deposit@84"},
    {REQUEST_SAFEBOX_WITHDRAW, 0, "user@0 table@12 chair@16 amount@20 check@24 silver@80"},
    {REQ_CALL_TRUMP, 0, "user@0 table@8 chair@12 card@16 suit@20 rank@24 count@28 extra@32"},
    {REQ_PLAY_CARDS, 0, "user@0 table@8 chair@12 own_chair@24 own@28 type@80 n@100 cards@104*"},
    {REQ_ASK_SEE_CARDS, 0, "user@0 table@8 chair@12"},
    {REQ_ANSWER_LOOK_ON, 0, "user@0 chair@12 looker@16 agree@20"},
    {REQ_EXIT, 0, "user@0 chair@12 reason@16$64"},
    {REQ_EXIT_ANSWER, 0, "user@0 chair@12 requester@16 agree@20"},
    {REQ_CONNECTIONS, 0, "user@0 table@8 chair@12"},
    {NOTE_PLAYER_LEFT, 0, "user@0 chair@4 table@28"},
    {NOTE_PLAYER_SEATED, 0, "user@0 table@12 chair@16 name@36$32 silver@84 score@92"},
    {NOTE_LOOKER_LEFT, 0, "user@0"},
    {NOTE_SCORES, 0, "n@0"},
    {NOTE_ROUND_START, 0,
     "round@0 banker@16 active@20 deal_start@24 trump@32 level@36 throw_wait@40"},
    {NOTE_RESULT, 0, "end@0 flags@4 banker@16 defender_points@580 next_banker@756"},
    {NOTE_TRICK, 0, "chair@0 p0@4 p1@8 p2@12 p3@16"},
    {NOTE_SAFEBOX, 0, "user@0 chair@4 kind@8 amount@12 silver@16"},
    {NOTE_PLAYED, 0, "user@0 chair@4 next@8 complete@12 type@16 left@20 first@60 n@80 cards@84*"},
    {NOTE_THROW_FAILED, 0, "user@0 chair@4 n@80 cards@84*"},
    {NOTE_WATCHED_HAND, 0, "user@0 chair@4 n@8 cards@12*"},
    {NOTE_TRUMP_CALLED, 0, "user@0 chair@4 card@8 suit@12 rank@16 count@20"},
    {NOTE_CALL_ENDED, 0, "banker@0 chair@4 card@8 trump@12 count@20"},
    {NOTE_LOOK_PERMISSION, 0, "user@0 looker@16 allowed@20"},
    {NOTE_CONNECTIONS, 0, "off0@16 off1@20 off2@24 off3@28"},
    {NOTE_TAKEN_OVER, 0, "chair@0"},
    {REQUEST_CHECK_VERSION, 1, "major@0 minor@4"},
    {REQ_PLAY_CARDS, 1, "next@0 leads@4 n@16 cards@20*"},
    {REQUEST_ENTER_GAME, 1, "table@4 n@8"},
    {REQUEST_SAFEBOX_QUERY, 1, "safe@0"},
    {REQUEST_SAFEBOX_QUERY2, 1, "safe@0"},
};

// Reads a word only if all four bytes lie inside the payload: with n = 24, offset 20 is the last
// that works. On FALSE *pValue is left as it was.
BOOL ReadWordAt(const BYTE* p, int n, int nOffset, int32_t* pValue) {
  if (nOffset < 0 || nOffset + 4 > n) return FALSE;
  *pValue = (int32_t)ReadLe32(p + nOffset);
  return TRUE;
}

}  // namespace

CMessageLog::CMessageLog()
    : m_pFile(NULL), m_bEchoRefusals(FALSE), m_nRotateBytes(0), m_nWritten(0) {}

CMessageLog::~CMessageLog() { Close(); }

// With an empty path m_pFile stays NULL and the call still succeeds; ordinary lines are then
// dropped, while refusals can still reach stderr. The old FILE.1 is removed so that it cannot pass
// for an earlier part of this run.
BOOL CMessageLog::Open(const std::string& strPath, BOOL bEchoRefusals, long nRotateBytes) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_bEchoRefusals = bEchoRefusals;
  m_strPath = strPath;
  m_nRotateBytes = nRotateBytes;
  if (strPath.empty()) return TRUE;
  std::remove((strPath + ".1").c_str());
  return StartFile(FALSE);
}

// Runs under the caller's lock and does not take it, since m_mutex is not recursive. Mode "w"
// empties an existing file. On failure m_pFile is NULL, which the other methods take as no file.
BOOL CMessageLog::StartFile(BOOL bContinued) {
  m_pFile = fopen(m_strPath.c_str(), "w");
  if (m_pFile == NULL) return FALSE;
  time_t tNow = time(NULL);
  struct tm tmNow;
  localtime_r(&tNow, &tmNow);
  char szStarted[32];
  strftime(szStarted, sizeof(szStarted), "%Y-%m-%d %H:%M:%S", &tmNow);
  std::string strWhen = bContinued ? std::string("continued ") + szStarted +
                                         " (the lines before are in " + m_strPath + ".1)"
                                   : std::string("of the run started ") + szStarted;
  int n = fprintf(m_pFile,
                  "# vorn_server message log %s. UTF-8: names, chat and the server's own texts "
                  "are GBK and are written decoded; a control byte or a byte that is not GBK "
                  "text is written as \\xNN.\n",
                  strWhen.c_str());
  // The header counts towards the size bound. fprintf returns a negative number on failure, which
  // must not lower the count.
  m_nWritten = n > 0 ? n : 0;
  fflush(m_pFile);
  return TRUE;
}

// Printable ASCII goes into a line as it is; a control byte (a line break in a chat text, for
// one) would split the line or forge another, and is escaped.
static BOOL IsPlainAscii(BYTE b) { return b >= 0x20 && b < 0x7F; }

// Copies the plain ASCII start, then goes on byte by byte. Pure ASCII returns early, without
// opening a converter. If iconv has no GBK converter, hConv is NULL and each byte from 0x80 up is
// written as \xNN, so the line still gets out.
std::string CMessageLog::GbkToUtf8(const std::string& strText) {
  size_t nPlain = 0;
  while (nPlain < strText.size() && IsPlainAscii((BYTE)strText[nPlain])) ++nPlain;
  if (nPlain == strText.size()) return strText;
  std::string out(strText, 0, nPlain);
  iconv_t hConv = iconv_open("UTF-8", "GBK");
  if (hConv == (iconv_t)-1) hConv = NULL;
  char szByte[8];
  size_t i = nPlain;
  while (i < strText.size()) {
    BYTE b = (BYTE)strText[i];
    if (IsPlainAscii(b)) {
      out += (char)b;
      ++i;
      continue;
    }
    // The other control bytes and 0x7F end up here: a line feed becomes the four characters \x0A.
    if (b < 0x80) {
      snprintf(szByte, sizeof(szByte), "\\x%02X", b);
      out += szByte;
      ++i;
      continue;
    }
    // One double-byte character at a time, so that a bad byte costs only itself.
    char szIn[2] = {(char)b, i + 1 < strText.size() ? strText[i + 1] : '\0'};
    char szOut[8];
    char* pIn = szIn;
    char* pOut = szOut;
    size_t nIn = i + 1 < strText.size() ? 2 : 1, nOut = sizeof(szOut);
    if (hConv != NULL) {
      iconv(hConv, &pIn, &nIn, &pOut, &nOut);
      // Puts the converter back in its initial state, so a failed character does not affect the
      // next one.
      iconv(hConv, NULL, NULL, NULL, NULL);
    }
    // iconv moves pIn only past input it converted. For 0x81 followed by a line feed it stays put:
    // \x81 is written, i advances by one, and the line feed is then escaped by itself.
    if (pIn > szIn) {
      out.append(szOut, pOut - szOut);
      i += pIn - szIn;
    } else {
      snprintf(szByte, sizeof(szByte), "\\x%02X", b);
      out += szByte;
      ++i;
    }
  }
  if (hConv != NULL) iconv_close(hConv);
  return out;
}

void CMessageLog::Close() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_pFile) fclose(m_pFile);
  m_pFile = NULL;
}

// Takes the lock itself, so a caller must not hold it. Stamp, conversion, file change and write
// happen under one lock, which keeps lines from different threads whole and in the order of their
// stamps as the clock gives them.
void CMessageLog::WriteLine(const char* pszText, BOOL bEcho) {
  std::lock_guard<std::mutex> lock(m_mutex);
  timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  struct tm tmNow;
  localtime_r(&ts.tv_sec, &tmNow);
  char szStamp[32];
  snprintf(szStamp, sizeof(szStamp), "%02d:%02d:%02d.%03ld", tmNow.tm_hour, tmNow.tm_min,
           tmNow.tm_sec, ts.tv_nsec / 1000000);
  // Leaves before the conversion when the line has nowhere to go.
  if (m_pFile == NULL && !bEcho) return;
  std::string strLine = std::string(szStamp) + ' ' + GbkToUtf8(pszText) + '\n';
  // The test is made before writing, so the line that does not fit opens the new file. With a
  // bound of 1000 and 950 bytes written, a line of 50 still goes in and one of 51 starts the next
  // file. The size is that of the UTF-8 text with stamp and line feed.
  if (m_pFile && m_nWritten + (long)strLine.size() > m_nRotateBytes) {
    // The full file becomes FILE.1 and the log goes on in a new one.
    fclose(m_pFile);
    // Cleared right after fclose, so that a failed rename leaves no closed handle behind. The log
    // then stays without a file, and later lines are dropped unless they are echoed.
    m_pFile = NULL;
    if (rename(m_strPath.c_str(), (m_strPath + ".1").c_str()) != 0 || !StartFile(TRUE))
      fprintf(stderr, "vorn_server: the message log %s could not be renewed: %s\n",
              m_strPath.c_str(), strerror(errno));
  }
  if (m_pFile) {
    if (fwrite(strLine.data(), 1, strLine.size(), m_pFile) == strLine.size())
      m_nWritten += (long)strLine.size();
    // Each line is flushed at once, so it can be read while the server runs and is not lost in the
    // buffer if the process ends abruptly.
    fflush(m_pFile);
  }
  // Skips the stamp and the space after it: "12:34:56.789" has 12 characters, so the text starts
  // at index 13.
  if (bEcho) fprintf(stderr, "vorn_server: %s", strLine.c_str() + strlen(szStamp) + 1);
}

// Walks the layout string entry by entry and reads the payload only within its n bytes. A word
// beyond the end prints as "-", a text there as "" and a list as [], so a short payload still
// gives a full row of names.
std::string CMessageLog::DecodeFields(DWORD dwId, BOOL bReply, const BYTE* p, int n) {
  const FieldLayout* pLayout = NULL;
  for (const FieldLayout& layout : kLayouts)
    if (layout.dwId == dwId && layout.nKind == (bReply ? 1 : 0)) pLayout = &layout;
  std::string out;
  char szField[128];
  if (pLayout == NULL) {
    // Without a layout, up to eight whole words are shown; a payload of 10 bytes gives w0 and w1,
    // and its last two bytes are left out.
    for (int i = 0; i < 8 && i * 4 + 4 <= n; ++i) {
      snprintf(szField, sizeof(szField), "%sw%d=%d", i ? " " : "", i, (int)ReadLe32(p + i * 4));
      out += szField;
    }
    return out;
  }
  int32_t nLastWord = 0;
  const char* pszCursor = pLayout->pszFields;
  while (*pszCursor) {
    char szName[32] = {};
    int nOffset = 0, nTextLen = 0, nUsed = 0;
    char cKind = 0;
    // sscanf does not count %n, so 2 means that name and offset were both found. nUsed is how far
    // to move on: 6 for "user@0". The leading blank in the format skips the space before the next
    // entry.
    if (sscanf(pszCursor, " %31[^@]@%d%n", szName, &nOffset, &nUsed) < 2) break;
    pszCursor += nUsed;
    if (*pszCursor == '$' || *pszCursor == '*') {
      cKind = *pszCursor++;
      if (cKind == '$' && sscanf(pszCursor, "%d%n", &nTextLen, &nUsed) == 1) pszCursor += nUsed;
    }
    if (!out.empty()) out += ' ';
    out += szName;
    out += '=';
    if (cKind == '$') {
      // Text of at most nTextLen bytes, ending at its NUL or the payload.
      std::string strText;
      for (int i = 0; i < nTextLen && nOffset + i < n && p[nOffset + i]; ++i)
        strText += (char)p[nOffset + i];
      out += '"' + strText + '"';
    } else if (cKind == '*') {
      out += '[';
      // The count comes from the payload and can be any number; MAX_PLAY_CARDS and the end of the
      // payload bound the list, and a negative count gives an empty one.
      for (int i = 0; i < nLastWord && i < MAX_PLAY_CARDS; ++i) {
        int32_t nCard = 0;
        if (!ReadWordAt(p, n, nOffset + 4 * i, &nCard)) break;
        snprintf(szField, sizeof(szField), "%s%d", i ? "," : "", nCard);
        out += szField;
      }
      out += ']';
    } else {
      int32_t nValue = 0;
      if (ReadWordAt(p, n, nOffset, &nValue)) {
        snprintf(szField, sizeof(szField), "%d", nValue);
        out += szField;
        nLastWord = nValue;
      } else {
        out += '-';
      }
    }
  }
  return out;
}

void CMessageLog::Message(const char* pszDirection, int nClient, int nPacketType,
                          int nRequestId, DWORD dwWord1, const BYTE* pPayload, int nLength,
                          DWORD dwAnswered, BOOL bReplyWanted, DWORD dwExtra) {
  {
    // The lock covers only this look at m_pFile and is released before WriteLine takes it again;
    // holding it on would deadlock. The early return saves decoding when there is no file.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pFile == NULL) return;
  }
  BOOL bReply = nPacketType == PACKET_REPLY;
  // A reply's word 1 is only its code, so its layout is looked up by the request it answers.
  std::string strFields = DecodeFields(bReply ? dwAnswered : dwWord1, bReply, pPayload, nLength);
  char szHead[192];
  int n = snprintf(szHead, sizeof(szHead), "%s client=%d type=%d request=%d word1=%u len=%d",
                   pszDirection, nClient, nPacketType, nRequestId, (unsigned)dwWord1, nLength);
  if (strcmp(pszDirection, "in") == 0 && n > 0 && n < (int)sizeof(szHead))
    snprintf(szHead + n, sizeof(szHead) - n, " wait=%d extra=%u", bReplyWanted ? 1 : 0,
             (unsigned)dwExtra);
  strncat(szHead, " | ", sizeof(szHead) - strlen(szHead) - 1);
  WriteLine((szHead + strFields).c_str(), FALSE);
}

// Text beyond 1023 characters is cut off. Without an open file the line goes nowhere, as it is not
// echoed.
void CMessageLog::Line(const char* pszFormat, ...) {
  char szText[1024];
  va_list args;
  va_start(args, pszFormat);
  vsnprintf(szText, sizeof(szText), pszFormat, args);
  va_end(args);
  WriteLine(szText, FALSE);
}

void CMessageLog::Refusal(int nClient, DWORD dwRequest, const char* pszFormat, ...) {
  // Smaller than szLine so that the prefix fits: at most 47 characters of prefix and 767 of text
  // stay below 1024.
  char szText[768];
  va_list args;
  va_start(args, pszFormat);
  vsnprintf(szText, sizeof(szText), pszFormat, args);
  va_end(args);
  char szLine[1024];
  snprintf(szLine, sizeof(szLine), "refused client=%d request=%u: %s", nClient,
           (unsigned)dwRequest, szText);
  WriteLine(szLine, m_bEchoRefusals);
}
