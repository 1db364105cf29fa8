#!/usr/bin/python3
# Writes the small seed corpora of the fuzz targets (fuzz/corpus/TARGET) from the layouts the
# parsers read: valid examples of each format, with the header bytes each target reads first.
import os, shutil, struct, zlib
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

KEY = bytes(range(0x30, 0x40))
TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'corpus')

def write(target, seeds):
    out = os.path.join(TOP, target)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    for name, data in seeds.items():
        with open(os.path.join(out, name), 'wb') as f:
            f.write(data)

def words(*ws):
    return struct.pack('<%di' % len(ws), *ws)

def at(size, fields):
    """size bytes, zero but for the little-endian int32 or byte-string fields at their offsets."""
    b = bytearray(size)
    for off, v in fields.items():
        raw = struct.pack('<i', v) if isinstance(v, int) else v
        b[off:off + len(raw)] = raw
    return bytes(b)

def gbk(s):
    return s.encode('gbk')

def aes_blocks(data, key=KEY):
    """AES-128-ECB of whole blocks, the last one zero-filled."""
    data += b'\0' * (-len(data) % 16)
    e = Cipher(algorithms.AES(key[:16]), modes.ECB()).encryptor()
    return e.update(data) + e.finalize()

def aes(data):
    """The cipher stage's form: always at least one byte of fill."""
    return aes_blocks(data + b'\0' * (16 - len(data) % 16))

# ---- net: packets, piece lists, codec bodies, assembled messages ----
def prefix(flags, n_in, n_stored):
    return struct.pack('<5I', flags, n_in, 0, 0, n_stored)

def body(msg_id, payload):
    return struct.pack('<6Ii', 0, msg_id, 0, 0, 0, 0, len(payload)) + payload

def zip_stage(b):
    c = zlib.compressobj()
    z = c.compress(b) + c.flush(zlib.Z_SYNC_FLUSH)
    return prefix(0x400, len(b), len(z)) + z

def cipher_stage(b):
    e = aes(b)
    return prefix(0x100, len(b), len(e)) + e

def pieces(b, largest=4000):
    r = b''
    for i in range(0, len(b), largest):
        r += struct.pack('<I', len(b[i:i + largest])) + b[i:i + largest]
    return r

def packet(piece, crc=True, kind=1, request=1, fragment=1, last=1, reply_wanted=1):
    w = [kind, 1, 0, 0, 0, 0, request, fragment, last, 0, 0, reply_wanted, 0]
    raw = lambda w: struct.pack('<I', 56 + len(piece)) + struct.pack('<13I', *w) + struct.pack('<I', len(piece)) + piece
    if crc:
        w[2], w[3] = 1, zlib.crc32(raw(w)) & 0xFFFFFFFF
    return raw(w)

info = struct.pack('<6I', 7, 1, 0, 1, 0, 0)
text = gbk('玩家坐下了') * 40
write('net', {
    'packet-version': packet(cipher_stage(prefix(0, 28, 28) + body(201001, b''))),
    'packet-nocrc': packet(b'\x01\x02\x03', crc=False),
    'pieces': pieces(bytes(range(256)) * 20, 1000),
    'body-stored': prefix(0, 48, 48) + prefix(0, 28, 28) + body(10, b''),
    'body-zip-aes': cipher_stage(zip_stage(body(211011, text))),
    'message-zip-aes': info + pieces(cipher_stage(zip_stage(body(211011, text)))),
    'message-aes': info + pieces(cipher_stage(prefix(0, 34, 34) + body(60031, b'abcdef'))),
})

# ---- framing: header byte (bit 0 server mode, bits 1-3 read size, bits 4-7 awaited id) ----
note = cipher_stage(zip_stage(body(211011, text)))
reply = cipher_stage(prefix(0, 36, 36) + body(10, words(1, 3)))
greeting = gbk('VORN 1.3 1001 玩家')
write('framing', {
    'client-message': b'\x00' + packet(pieces(note), kind=1, request=9, reply_wanted=0),
    'client-message-split': b'\x06' + packet(pieces(note[:40]), kind=1, request=9, fragment=1, last=2)
        + packet(pieces(note[40:]), kind=1, request=9, fragment=2, last=2),
    'client-reply': b'\x30' + packet(pieces(reply), kind=2, request=3, reply_wanted=0),
    'client-late-reply': b'\x52' + packet(pieces(reply), kind=2, request=3, reply_wanted=0)
        + packet(pieces(reply), kind=2, request=5, reply_wanted=0),
    'client-nocrc': b'\x00' + packet(b'\x01\x02\x03', crc=False, kind=1, request=9),
    'server-greeting-request': b'\x01' + struct.pack('<I', len(greeting)) + greeting
        + packet(pieces(cipher_stage(prefix(0, 28, 28) + body(201001, b''))), request=1),
    'server-two-requests': b'\x0f' + struct.pack('<I', 4) + b'VORN'
        + packet(pieces(reply), request=1) + packet(pieces(reply), request=2, reply_wanted=0),
})

# ---- proxy: header byte (bits 0-1 type - 1, bit 2 bind, bit 3 login, bits 4-7 read cut) ----
addr = bytes([127, 0, 0, 1])
port = struct.pack('>H', 31385)
socks4_ok = b'\x00\x5a' + port + addr
socks5_ok = b'\x05\x00\x00\x01' + addr + port
write('proxy', {
    'socks4-connect': b'\x00' + socks4_ok,
    'socks4-refused': b'\x00' + b'\x00\x5b' + port + addr,
    'socks4a-connect': b'\x01' + socks4_ok,
    'socks4-bind': b'\x04' + socks4_ok + socks4_ok,
    'socks5-connect': b'\x02' + b'\x05\x00' + socks5_ok,
    'socks5-login': b'\x0a' + b'\x05\x02' + b'\x01\x00' + socks5_ok,
    'socks5-login-refused': b'\x0a' + b'\x05\x02' + b'\x01\x01',
    'socks5-domain-reply': b'\x22' + b'\x05\x00' + b'\x05\x00\x00\x03\x10game.example.net' + port,
    'socks5-ipv6-reply': b'\x02' + b'\x05\x00' + b'\x05\x00\x00\x04' + bytes(16) + port,
    'socks5-bind': b'\x06' + b'\x05\x00' + socks5_ok + socks5_ok,
    'http-connect': b'\x03' + b'HTTP/1.1 200 Connection established\r\nProxy-Agent: test\r\n\r\n',
    'http-login-refused': b'\x0b' + b'HTTP/1.0 407 Proxy Authentication Required\r\n\r\n',
    'base64-login': b'cGxheWVyOnNlY3JldA==',
    'base64-lines': b'AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1\r\nNjc4OTo7PD0+Pw==',
})

# ---- text: settings byte, then a markup line, a column string or an address and domains ----
def domains(*names):
    return b''.join(gbk(n) + b'\0' * (64 - len(gbk(n))) for n in names)

write('text', {
    'markup-chat': b'\x03' + gbk(' 我说：<c=8421440>你好<>\r\n'),
    'markup-tags': b'\x21' + gbk('<s=200,c=255,f=宋体,e=ub>粗体<l=http://www.example.com/,e=lp>链接<z=12>'),
    'markup-open': b'\x10' + gbk('a<b<c<<d>e'),
    'columns': b'\x00' + gbk('名称|80|0|分数|60|1|银子|70|1|'),
    'columns-short': b'\x00' + gbk('名称|80|0|分数|'),
    'host-list': b'\x00' + b'http://user@www.example.com:8080/path?x=1\n' + domains('example.com', 'game.example.net'),
    'host-script': b'\x00' + b'javascript:alert(1)\n' + domains('example.com'),
})

# ---- framework: a word (offset, code or id), then the payload ----
chat_server = at(36, {0: 1002, 8: 2}) + gbk('<c=255>系统消息：欢迎<>\r\n') + b'\0'
write('framework', {
    'open-hours': words(0) + at(92, {8: 2, 28: 800, 32: 1400, 60: 1200, 64: 2200}),
    'score-list': words(20) + at(20 + 2 * 52, {0: 2, 20: 1001, 28: 120, 32: 5000, 36: 3,
        40: gbk('新手'), 72: 1002, 80: 90, 84: 300, 88: 2, 92: gbk('入门')}),
    'chat-player': words(48) + at(48, {0: 1003}) + gbk('你好') + b'\0',
    'chat-server': words(36) + chat_server,
    'chat-own-line': words(0x100 | 36) + at(36, {0: 1001, 8: 8}) + gbk('我出牌了') + b'\0',
    'call-player': words(16) + at(40, {0: 1001, 16: 1002}),
    'amulet': words(0) + at(68, {0: 1, 4: 1001, 8: 1002, 36: 5, 40: 7}),
    'safe-box': words(8) + at(24, {0: 1002, 4: 1, 8: 1, 12: 500, 16: 9500, 20: 100}),
    'result-link': words(0) + gbk('恭喜你获得第一名|http://www.example.com/rank?id=3') + b'\0',
    'deposit-60092': words(60092) + words(500, 200),
    'withdraw-60086': words(60086) + words(4000, 5000),
    'leave-wait': words(210085) + words(30),
    'silver-reply': words(210090) + words(0, 0, 300, 1000),
    'reply-text': words(1000) + gbk('没有这个对象') + b'\0',
})

# ---- game: a word (reply code), then the payload; the seat table's records ----
def seat(user, chair, name, lookon=0):
    return at(320, {0: user, 20: gbk(name), 52: gbk(name[:2]), 80: 5000, 84: 3, 88: gbk('新手'),
                    104: 120, 140: 5, 144: chair, 148: lookon, 192: gbk('欢迎')})

def player(user, chair, name):
    return at(136, {0: user, 12: 5, 16: chair, 36: gbk(name), 68: gbk(name[:2]), 84: 5000, 88: 3})

room = at(444, {12: 7, 16: 1 << 2, 20: gbk('新手房'), 84: b'http://www.example.com/',
                148: b'http://www.example.com/notice/', 212: gbk('一号桌'), 280: 60, 320: 1})
table = at(176, {0: 5, 8: 3, 12: 1})
snapshot = room + table + seat(1001, 0, '张三') + seat(1002, 1, '李四') + seat(1003, 2, '王五') \
    + seat(2001, 0, '赵六', 1) + gbk('新手|入门|熟手|高手|')
write('game', {
    'ready': words(0) + at(32, {0: 1002, 12: 1}),
    'round-start': words(0) + at(512, {0: 1, 4: 2, 8: 100, 12: 0, 16: 2}),
    'trump-called': words(0) + at(32, {4: 1, 8: 13, 20: 2}),
    'call-ended': words(0) + at(32, {0: 1, 4: 1, 8: 13, 12: 2, 20: 1}),
    'ranking': words(0) + at(32, {}) + b'http://www.example.com/rank\0',
    'exit-request': words(0) + at(80, {0: 4004, 16: gbk('家里有事')}),
    'exit-answer': words(0) + at(40, {0: 6006, 16: 4004, 20: 1}),
    'player-quit': words(0) + at(28, {4: 2, 8: 1, 20: -12, 24: -300}),
    'play-accepted': words(10) + words(1, 0),
    'play-corrected': words(221100) + words(3, 5, 18, 40),
    'state-reply': words(10) + at(1024, {0: 1, 4: 2}),
    'snapshot': words(0) + snapshot,
    'enter-seats': words(0) + at(60, {8: 2}) + player(1002, 1, '李四') + player(1003, 2, '王五') + b'GAME',
    'random-seated': words(0) + at(64, {4: 6, 8: 2, 12: 1001, 16: 1002}) + player(1001, 0, '张三') + player(1002, 3, '李四'),
    'moved-table': words(0) + at(68, {8: 6, 12: 1, 16: 1}) + player(1001, 1, '张三'),
    'seat-names': words(0) + b''.join(at(52, {0: 1001 + i, 4: gbk('新名%d' % i)}) for i in range(8)),
})

# ---- lobby: header byte (bits 0-2 type, bit 3 enciphered here, bit 4 whole blocks) ----
lobby_key = bytes((0x40 + i * 7) & 0xFF for i in range(128))
user_left = words(0x1234, 1002, 5, 1)
sign = at(272, {0: 1001, 8: b'0123456789abcdef', 268: 77})
write('lobby', {
    'snapshot': b'\x18' + snapshot,
    'lookon': b'\x19' + seat(2002, 0, '旁观者', 1),
    'user-left': b'\x1a' + user_left,
    'details': b'\x1b' + seat(1002, 1, '李四'),
    'game-data': b'\x1c' + b'game data of the lobby',
    'lookon-cipher': b'\x01' + aes_blocks(seat(2002, 0, '旁观者', 1), lobby_key),
    'user-left-cipher': b'\x02' + aes_blocks(user_left, lobby_key),
    'sign-reply': b'\x1e' + sign,
})

# ---- ini: a settings file (also the command lines up to its first NUL) ----
hexkey = lambda n: ''.join('%02x' % ((0x61 + i) & 0xFF) for i in range(n)).encode()
write('ini', {
    'face-ini': gbk('[Remark]\r\n91=微笑\r\n1=大笑\r\n2=' + '长' * 200 + '\r\n'),
    'skin-ini': gbk('[SKIN]\r\nName=方案一\r\n[DLGBAR]\r\nBTNWidth=60\r\nBTNHeight=24\r\nAdvertLeft=3\r\n'
        'AdvertTop=3\r\nBTNTopOffset=2\r\nBTNInterval=4\r\n[SPLITTER]\r\nVerWidth=8\r\nHorHeight=6\r\n'
        '[FRAMECOLOR]\r\nLeftIn=0 0 0\r\nLeftOut=128 128 128\r\nRightIn=212 208 200\r\n'
        '[JPGResource]\r\nTableBK=table.jpg\r\nDeck=..\\..\\deck.jpg\r\n'
        '[BitmapResource]\r\nDlgBarBK=bar.bmp\r\nDlgBarBKLeftWidth=10\r\n'),
    'app-ini': b'[GAMESET]\nSilence=1\nBankerColor=16512\nRejectKanPaiAsk=0\n'
        b'[PROXY]\nNeed=1\nPort=1080\nSock=3\nHost=proxy.example.net\nUser=player\npwd=secret\n',
    'keys-ini': b'[Keys]\nConnection=' + hexkey(128) + b'\nLobby=' + hexkey(128)
        + b'\nDomainList=' + hexkey(16) + b'\n',
    'lobby-line': gbk('1|127.0.0.1|12|4660|1|1001|5|0|0|0|新手房|31385|4|64|100'),
    'lobby-line-quoted': gbk('"1|game.example.net|12|4660|1|1001|5|2|1"'),
    'server-args': b'--port 7100 --humans 2 --seed 9 --clock 15 --log m.log --trick-ms 1500 --call-share 25',
})

# ---- server: humans byte, then records [client][request index][u16 length][body] ----
REQUESTS = ['version', 'enter', 'ready', 'ready-checked', 'leave-seat', 'ask-leave', 'running',
            'game-data', 'chat', 'chat-quiet', 'call-player', 'value', 'net-stats', 'change-table',
            'random-table', 'safebox-query', 'safebox-query2', 'deposit', 'withdraw', 'call-trump',
            'play', 'ask-see', 'answer-look-on', 'exit', 'exit-answer', 'connections']

def req(client, name, data=b''):
    return struct.pack('<BBH', client, REQUESTS.index(name), len(data)) + data

def tick(steps):
    return struct.pack('<BBH', 0x80, steps, 0)

def head(user, chair, size=32, extra=None):
    return at(size, {0: user, 4: 12, 8: 5, 12: chair, **(extra or {})})

enter = lambda user, chair, lookon=0: at(108, {0: user, 12: 12, 16: 5, 20: chair, 24: b'machine', 56: lookon})
write('server', {
    'enter-ready': b'\x00' + req(1, 'version') + req(1, 'enter', enter(1001, 0)) + req(1, 'ready', head(1001, 0))
        + tick(40) + tick(200) + tick(200),
    'clock-runs-out': b'\x00' + req(1, 'enter', enter(1001, 0)) + req(1, 'ready', head(1001, 0))
        + b''.join(tick(255) for _ in range(24)) + req(1, 'game-data', head(1001, 0)),
    'two-players': b'\x01' + req(1, 'enter', enter(1001, 0)) + req(2, 'enter', enter(1002, 1))
        + req(1, 'ready', head(1001, 0)) + req(2, 'ready', head(1002, 1)) + tick(100)
        + req(1, 'call-trump', head(1001, 0, 64)) + tick(100),
    'chat-and-box': b'\x00' + req(1, 'enter', enter(1001, 0))
        + req(1, 'chat', head(1001, 0, 128, {16: b'machine', 48: gbk('大家好')}))
        + req(1, 'net-stats', words(1001, 30, 80, 0)) + req(1, 'safebox-query', at(76, {0: 1001}))
        + req(1, 'deposit', at(112, {0: 1001, 8: 12, 12: 5, 16: 0, 20: 100, 84: 1}))
        + req(1, 'withdraw', at(112, {0: 1001, 8: 12, 12: 5, 16: 0, 20: 100, 24: 7})),
    'look-on-exit': b'\x00' + req(1, 'enter', enter(1001, 0)) + req(2, 'enter', enter(2001, 0, 1))
        + req(2, 'ask-see', head(2001, 0, 40)) + req(1, 'answer-look-on', head(1001, 0, 40, {16: 2001, 20: 1}))
        + req(1, 'exit', head(1001, 0, 80, {16: gbk('有事')})) + req(1, 'connections', head(1001, 0, 48))
        + req(0x41, 'leave-seat', head(1001, 0)),
})
