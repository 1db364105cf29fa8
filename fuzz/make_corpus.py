#!/usr/bin/python3
# Writes the small seed corpus of the network fuzz target (fuzz/corpus/net) from the layouts:
# a golden packet, a piece list, stored/zip/cipher bodies and an assembled message.
import os, struct, zlib
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

KEY = bytes(range(0x30, 0x40))
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'corpus', 'net')
os.makedirs(out, exist_ok=True)

def prefix(flags, n_in, n_stored):
    return struct.pack('<5I', flags, n_in, 0, 0, n_stored)

def aes(data):
    data += b'\0' * (16 - len(data) % 16)
    e = Cipher(algorithms.AES(KEY), modes.ECB()).encryptor()
    return e.update(data) + e.finalize()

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

def packet(piece, crc=True):
    words = [1, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 0]
    raw = lambda w: struct.pack('<I', 56 + len(piece)) + struct.pack('<13I', *w) + struct.pack('<I', len(piece)) + piece
    if crc:
        words[2], words[3] = 1, zlib.crc32(raw(words)) & 0xFFFFFFFF
    return raw(words)

info = struct.pack('<6I', 7, 1, 0, 1, 0, 0)
text = '玩家坐下了'.encode('gbk') * 40
seeds = {
    'packet-version': packet(cipher_stage(prefix(0, 28, 28) + body(201001, b''))),
    'packet-nocrc': packet(b'\x01\x02\x03', crc=False),
    'pieces': pieces(bytes(range(256)) * 20, 1000),
    'body-stored': prefix(0, 48, 48) + prefix(0, 28, 28) + body(10, b''),
    'body-zip-aes': cipher_stage(zip_stage(body(211011, text))),
    'message-zip-aes': info + pieces(cipher_stage(zip_stage(body(211011, text)))),
    'message-aes': info + pieces(cipher_stage(prefix(0, 34, 34) + body(60031, b'abcdef'))),
}
for name, data in seeds.items():
    with open(os.path.join(out, name), 'wb') as f:
        f.write(data)
