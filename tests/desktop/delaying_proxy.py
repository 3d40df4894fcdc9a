#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""An X display on 127.0.0.1 in front of a local X server, over a slow link.

Usage: delaying_proxy.py SOCKET DELAY-MS [MODE [LISTEN-PATH]]
  SOCKET    the local server's socket, /tmp/.X11-unix/XN (or a D-Bus bus's)
  DELAY-MS  how long each burst from a client takes to reach the server, so
            that every round trip takes at least that long
  MODE      -        nothing more
            mute     the server's answer to the connection passes, nothing
                     after it: a display that answers once and then falls
                     silent
            pause:MS:COUNT  the server's first COUNT bursts to a client are
                     each held MS milliseconds: a display silent that long
                     now and then, but answering
  LISTEN-PATH  listen on this Unix socket instead of an X display on TCP
Prints the X display number (0 with LISTEN-PATH) once it listens; runs until
SIGTERM.
"""
import asyncio, signal, socket, struct, sys

path, delay = sys.argv[1], int(sys.argv[2]) / 1000
mode = sys.argv[3] if len(sys.argv) > 3 else "-"
listen = sys.argv[4] if len(sys.argv) > 4 else None
mute = mode == "mute"
pause, pauses = 0.0, 0
if mode.startswith("pause:"):
    pause, pauses = int(mode.split(":")[1]) / 1000, int(mode.split(":")[2])


async def upstream(reader, writer, order):
    # Bursts keep their order; each leaves when its own delay is over.
    loop = asyncio.get_running_loop()
    queue = asyncio.Queue()

    async def send():
        while True:
            due, data = await queue.get()
            await asyncio.sleep(max(0.0, due - loop.time()))
            if not data:
                writer.write_eof()
                return
            writer.write(data)
            await writer.drain()

    sender = asyncio.ensure_future(send())
    while True:
        data = await reader.read(65536)
        # The client names its byte order in its first byte.
        if data and not order.done():
            order.set_result("<" if data[:1] == b"l" else ">")
        queue.put_nowait((loop.time() + delay, data))
        if not data:
            break
    await sender


async def downstream(reader, writer, order):
    # The setup answer: 8 bytes, then as many 4-byte units as it says.
    passed, allowed, held = b"", None, pauses
    while data := await reader.read(65536):
        if held > 0:
            held -= 1
            await asyncio.sleep(pause)
        if mute:
            passed += data
            if allowed is None and len(passed) >= 8:
                allowed = 8 + 4 * struct.unpack((await order) + "H", passed[6:8])[0]
            if allowed is not None:
                data = data[: max(0, allowed - (len(passed) - len(data)))]
        if data:
            writer.write(data)
            await writer.drain()
    writer.close()


async def handle(client_reader, client_writer):
    server_reader, server_writer = await asyncio.open_unix_connection(path)
    order = asyncio.get_running_loop().create_future()
    await asyncio.gather(upstream(client_reader, server_writer, order),
                         downstream(server_reader, client_writer, order), return_exceptions=True)


async def main():
    if listen:
        server = await asyncio.start_unix_server(handle, path=listen)
        print(0, flush=True)
        async with server:
            await server.serve_forever()
    for number in range(150, 400):
        listener = socket.socket()
        try:
            listener.bind(("127.0.0.1", 6000 + number))
            break
        except OSError:
            listener.close()
    server = await asyncio.start_server(handle, sock=listener)
    print(number, flush=True)
    async with server:
        await server.serve_forever()


signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
asyncio.run(main())
