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

    def send_head(self):
        pfad = self.translate_path(self.path.split("?", 1)[0])
        if os.path.isdir(pfad):
            pfad = os.path.join(pfad, "index.html")
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not os.path.isfile(pfad):
            return super().send_head()
        stand = os.stat(pfad).st_mtime_ns
        if self.gepackt.get(pfad, (None,))[0] != stand:
            with open(pfad, "rb") as f:
                self.gepackt[pfad] = (stand, gzip.compress(f.read(), 9))
        inhalt = self.gepackt[pfad][1]
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(pfad))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(inhalt)))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        self.wfile.write(inhalt)
        return None


def main():
    ordner = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Anfrage, directory=ordner))
    print(f"LUMIRAX: http://127.0.0.1:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
