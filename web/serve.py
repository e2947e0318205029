#!/usr/bin/env python3
"""Serves the browser build's site from a folder on 127.0.0.1, as a school's
web server would: the right type for .wasm, and gzip where the browser takes
it, so that what it downloads is what it would download from there.

    python3 web/serve.py SITE_FOLDER [PORT]
"""
import functools
import gzip
import http.server
import os
import sys

Arten = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
         ".html": "text/html; charset=utf-8", ".svg": "image/svg+xml"}


class Anfrage(http.server.SimpleHTTPRequestHandler):
    gepackt = {}

    def log_message(self, format, *args):
        pass

    def guess_type(self, path):
        return Arten.get(os.path.splitext(path)[1], super().guess_type(path))

    @classmethod
    def packen(cls, pfad):
        stand = os.stat(pfad).st_mtime_ns
        if cls.gepackt.get(pfad, (None,))[0] != stand:
            with open(pfad, "rb") as f:
                cls.gepackt[pfad] = (stand, gzip.compress(f.read(), 9))
        return cls.gepackt[pfad][1]

    def send_head(self):
        pfad = self.translate_path(self.path.split("?", 1)[0])
        if os.path.isdir(pfad):
            pfad = os.path.join(pfad, "index.html")
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not os.path.isfile(pfad):
            return super().send_head()
        inhalt = self.packen(pfad)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(pfad))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(inhalt)))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        self.wfile.write(inhalt)
        return None


def main():
    ordner = os.path.abspath(sys.argv[1])
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    # What the page loads at start is compressed before the first request, as
    # a server keeps it compressed: a browser's first visit would otherwise
    # wait a second for this server to compress the program.
    for name in os.listdir(ordner):
        if os.path.isfile(os.path.join(ordner, name)):
            Anfrage.packen(os.path.join(ordner, name))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Anfrage, directory=ordner))
    print(f"LUMIRAX: http://127.0.0.1:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
