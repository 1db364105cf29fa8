#!/usr/bin/python3
"""Generates the client's sound effects as short mono 8-bit 11025 Hz PCM wave files.

Run with /usr/bin/python3 tools/gen-sounds.py; writes res/sounds/<id>.wav for the SOUND
resources 2000-2013 and 29000-29015 and the two named ones IDSOUND_HW and IDSOUND_SHA.
Outputs are committed; a build never runs this script. Output is deterministic.
"""
import math
import os
import random
import wave

RATE = 11025
TOP = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))


def tone(freq, secs, vol=0.6, decay=6.0, shape='sine'):
    out = []
    n = int(RATE * secs)
    for i in range(n):
        t = i / RATE
        env = math.exp(-decay * t) * min(1.0, i / 40.0)
        ph = 2 * math.pi * freq * t
        v = math.sin(ph) if shape == 'sine' else (1.0 if math.sin(ph) >= 0 else -1.0) * 0.5
        out.append(vol * env * v)
    return out


def sweep(f0, f1, secs, vol=0.5):
    out, ph = [], 0.0
    n = int(RATE * secs)
    for i in range(n):
        f = f0 + (f1 - f0) * i / n
        ph += 2 * math.pi * f / RATE
        out.append(vol * math.sin(ph) * min(1.0, i / 40.0, (n - i) / 200.0))
    return out


def noise(secs, vol=0.4, decay=20.0, seed=1):
    rnd = random.Random(seed)
    n = int(RATE * secs)
    out, prev = [], 0.0
    for i in range(n):
        prev = 0.6 * prev + 0.4 * rnd.uniform(-1, 1)   # a softened burst
        out.append(vol * prev * math.exp(-decay * i / RATE))
    return out


def seq(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def mix(a, b):
    n = max(len(a), len(b))
    return [(a[i] if i < len(a) else 0) + (b[i] if i < len(b) else 0) for i in range(n)]


def silence(secs):
    return [0.0] * int(RATE * secs)


def chord(freqs, secs, vol=0.3, decay=4.0):
    out = []
    for f in freqs:
        out = mix(out, tone(f, secs, vol, decay))
    return out


def write(name, samples):
    path = os.path.join(TOP, 'res', 'sounds', name + '.wav')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = bytes(max(0, min(255, int(128 + 127 * max(-1.0, min(1.0, s))))) for s in samples)
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(data)


def main():
    write('2000', noise(0.06, 0.5, 60, seed=2))                                   # card dealt
    write('2001', mix(noise(0.08, 0.6, 40, seed=3), tone(180, 0.1, 0.3, 30)))      # cards played
    write('2002', tone(440, 0.15))                                                 # unused
    write('2003', seq(tone(880, 0.08, 0.5, 10), tone(1320, 0.12, 0.5, 10)))        # a call is possible
    write('2004', seq(chord([660, 990], 0.15), chord([880, 1320], 0.25)))          # call of two or more
    write('2005', tone(140, 0.3, 0.5, 4, 'square'))                                # refused play
    write('2006', noise(0.2, 0.35, 12, seed=4))                                    # trick cleared
    write('2007', sweep(500, 1400, 0.25))                                          # point card flies
    write('2008', seq(tone(523, 0.12, 0.5, 5), tone(659, 0.12, 0.5, 5), tone(784, 0.25, 0.5, 4)))  # calling ended
    write('2009', tone(1000, 0.08, 0.4, 15))                                       # hand shown or hidden
    write('2010', seq(tone(392, 0.1), tone(523, 0.1), tone(659, 0.1), tone(784, 0.3, 0.6, 3)))  # result board
    write('2011', seq(tone(1568, 0.08, 0.5, 12), tone(2093, 0.3, 0.5, 8)))         # points awarded
    write('2012', mix(noise(0.3, 0.8, 8, seed=5), tone(90, 0.3, 0.5, 6)))          # four of a kind
    write('2013', tone(330, 0.15))                                                 # unused
    for n in range(16):
        if n <= 6:     # countdown ticks: higher as time runs out
            write('%d' % (29000 + n), tone(1500 - 80 * n, 0.07, 0.6, 30))
        elif n == 10:  # button click
            write('29010', noise(0.025, 0.6, 120, seed=6))
        elif n == 12:  # another player calls the own player
            write('29012', seq(tone(1200, 0.1), silence(0.05), tone(1200, 0.1)))
        elif n == 13:  # the own player calls someone or sends an exit request
            write('29013', seq(tone(900, 0.1), tone(1200, 0.15)))
        elif n == 14:  # a countdown box opens
            write('29014', tone(750, 0.2, 0.5, 6))
        elif n == 15:  # something must be confirmed
            write('29015', seq(tone(988, 0.12, 0.5, 6), tone(740, 0.2, 0.5, 6)))
        else:          # ids with no event
            write('%d' % (29000 + n), tone(600, 0.1, 0.4, 10))
    write('IDSOUND_HW', sweep(300, 900, 0.2, 0.4))
    write('IDSOUND_SHA', sweep(900, 300, 0.2, 0.4))


if __name__ == '__main__':
    main()
