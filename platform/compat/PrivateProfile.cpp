// Native private-profile (INI) calls. The file is read whole on each call, as the Win32 calls
// behave for callers: no cache, so a file changed by another process is seen at once.
#include "compat/Win32Compat.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

namespace {

// Line ends are stripped at the back only, which removes the '\r' that ReadLines leaves. A string
// of blanks gives an empty one.
std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
  return s.substr(b, e - b);
}

// A null, missing or unreadable file gives no lines, so readers fall back to their default and the
// writer starts a new file. Only '\n' splits: "a\r\nb" gives "a\r" and "b", and a final newline
// adds no empty line.
std::vector<std::string> ReadLines(LPCSTR file) {
  std::vector<std::string> lines;
  FILE* f = file ? fopen(file, "rb") : nullptr;
  if (!f) return lines;
  std::string cur;
  int c;
  while ((c = fgetc(f)) != EOF) {
    if (c == '\n') {
      lines.push_back(cur);
      cur.clear();
    } else {
      cur.push_back((char)c);
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  fclose(f);
  return lines;
}

// "[name]" -> name; anything else -> false.
bool SectionName(const std::string& line, std::string* name) {
  // Text after the bracket is ignored: "[ Main ] x" gives "Main". The output is left alone when
  // the answer is false.
  std::string t = Trim(line);
  if (t.size() < 2 || t[0] != '[') return false;
  size_t close = t.find(']');
  if (close == std::string::npos) return false;
  *name = Trim(t.substr(1, close - 1));
  return true;
}

// "key=value" -> key, value; comment or blank -> false.
bool KeyValue(const std::string& line, std::string* key, std::string* value) {
  std::string t = Trim(line);
  if (t.empty() || t[0] == ';') return false;
  // The first '=' splits, so "a=b=c" gives key "a" and value "b=c". A ';' further along the line
  // is part of the value.
  size_t eq = t.find('=');
  if (eq == std::string::npos) return false;
  *key = Trim(t.substr(0, eq));
  *value = Trim(t.substr(eq + 1));
  return true;
}

bool SameName(const std::string& a, LPCSTR b) { return strcasecmp(a.c_str(), b) == 0; }

// Cuts the text to fit and always terminates it: "hello" into 4 bytes gives "hel" and answers 3,
// the length without the terminator.
DWORD CopyOut(const std::string& s, LPSTR out, DWORD size) {
  if (!out || size == 0) return 0;
  DWORD n = (DWORD)s.size();
  if (n > size - 1) n = size - 1;
  memcpy(out, s.data(), n);
  out[n] = '\0';
  return n;
}

}  // namespace

// The first matching key wins, and a section that appears twice is searched in both places. A key
// with nothing after '=' gives an empty string, not the default.
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR def, LPSTR out, DWORD size,
                               LPCSTR file) {
  std::string value = def ? def : "";
  if (section && key) {
    bool inSection = false;
    std::string name, k, v;
    for (const std::string& line : ReadLines(file)) {
      if (SectionName(line, &name)) {
        inSection = SameName(name, section);
      } else if (inSection && KeyValue(line, &k, &v) && SameName(k, key)) {
        // Like Windows, one pair of surrounding quotes is dropped.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
          v = v.substr(1, v.size() - 2);
        value = v;
        break;
      }
    }
  }
  return CopyOut(value, out, size);
}

// The default travels as text through the string call, so both cases end in the same parse.
// "12abc" gives 12, while a value without leading digits gives 0 rather than the default; -1 comes
// back as 0xFFFFFFFF.
UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, int def, LPCSTR file) {
  char buf[64];
  char defText[32];
  snprintf(defText, sizeof defText, "%d", def);
  GetPrivateProfileStringA(section, key, defText, buf, sizeof buf, file);
  return (UINT)strtol(buf, nullptr, 10);
}

// Rebuilds the whole file in memory, then writes it back. A null key removes the section, a null
// value removes the key, and other lines keep their order.
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
  if (!section || !file) return FALSE;
  std::vector<std::string> lines = ReadLines(file);
  std::vector<std::string> outLines;
  bool inSection = false, sectionSeen = false, done = false;
  std::string name, k, v;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (SectionName(line, &name)) {
      // The next header ends the wanted section; if the key hasn't turned up by then, it is added
      // as the section's last line.
      if (inSection && !done && key && value) {
        outLines.push_back(std::string(key) + "=" + value);
        done = true;
      }
      inSection = SameName(name, section);
      if (inSection) sectionSeen = true;
      if (inSection && !key) continue;  // deleting the whole section
      outLines.push_back(line);
      continue;
    }
    if (inSection) {
      if (!key) continue;
      if (KeyValue(line, &k, &v) && SameName(k, key)) {
        // The first match is replaced in place. Further matches are dropped because done is
        // already set, and with a null value every match is dropped.
        if (value && !done) outLines.push_back(std::string(key) + "=" + value);
        done = true;
        continue;
      }
    }
    outLines.push_back(line);
  }
  // Covers a wanted section that runs to the end of the file, where no further header triggers the
  // insertion above.
  if (inSection && !done && key && value) {
    outLines.push_back(std::string(key) + "=" + value);
    done = true;
  }
  if (!sectionSeen && key && value) {
    outLines.push_back(std::string("[") + section + "]");
    outLines.push_back(std::string(key) + "=" + value);
  }
  FILE* f = fopen(file, "wb");
  if (!f) return FALSE;
  for (const std::string& line : outLines) {
    // Lines from a CRLF file still end in '\r'; without stripping it, each rewrite would add
    // another one.
    std::string t = line;
    while (!t.empty() && t.back() == '\r') t.pop_back();
    fprintf(f, "%s\r\n", t.c_str());
  }
  fclose(f);
  return TRUE;
}
