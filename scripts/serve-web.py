#!/usr/bin/env python3
"""Serves the browser build (build-web/) for a phone or a browser: `make serve-web` (HOST, PORT).

  serve-web.py [--host 127.0.0.1] [--port 8080] [--no-wasm-type] [--also NAME]... DIR

Only the page's own files are served: those DIR/page-files.txt lists (web-page.py writes it with the service
worker), and "/" as index.html. The build folder holds much else (CMake's files, the cut fonts, object files)
that is nobody's business on the network, so any other request is answered 404, whatever its spelling.
--also NAME serves one more file of DIR (bench/web's bare page beside the game's).
--no-wasm-type serves the .wasm as plain bytes, as a badly set-up server would (the tests check that the
game still starts)."""
import argparse
import functools
import http.server
import os
import sys
import urllib.parse

FILE_LIST = "page-files.txt"


def page_files(directory, also=()):
    """The names DIR/page-files.txt lists, with the extra ones; each a plain file name of DIR."""
    try:
        with open(os.path.join(directory, FILE_LIST), encoding="utf-8") as f:
            names = [line.strip() for line in f if line.strip()]
    except OSError as e:
        sys.exit(f"serve-web: {directory} holds no built page ({e}): make web")
    names += list(also)
    for name in names:
        if "/" in name or "\\" in name or name in (".", "..") or not os.path.isfile(os.path.join(directory, name)):
            sys.exit(f"serve-web: {name!r} is not a file of {directory}")
    return frozenset(names)


def requested_file(request_path, served):
    """The served name a request's path stands for, or None: the path is decoded once, as the browser
    encoded it, and must then be exactly "/" or "/" and one of the names; a query is the page's own."""
    path = urllib.parse.unquote(urllib.parse.urlsplit(request_path).path)
    if path == "/":
        path = "/index.html"
    name = path[1:] if path.startswith("/") else None
    return name if name in served else None


class Handler(http.server.SimpleHTTPRequestHandler):
    served = frozenset()
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".data": "application/octet-stream",
        ".png": "image/png",
        ".html": "text/html; charset=utf-8",
    }

    def send_head(self):
        if requested_file(self.path, self.served) is None:
            self.send_error(http.server.HTTPStatus.NOT_FOUND, "Not a file of the page")
            return None
        return super().send_head()

    def translate_path(self, path):
        # Reached only for a path send_head has matched to one of the page's names.
        return os.path.join(self.directory, requested_file(path, self.served))

    def end_headers(self):
        # The page and its worker must be asked for again after a new build; the service worker keeps the copy.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--no-wasm-type", action="store_true")
    parser.add_argument("--also", action="append", default=[], metavar="NAME")
    parser.add_argument("dir")
    args = parser.parse_args()
    handler = type("Served", (Handler,), {"served": page_files(args.dir, args.also)})
    if args.no_wasm_type:
        handler.extensions_map = {**Handler.extensions_map, ".wasm": "application/octet-stream"}
    server = http.server.ThreadingHTTPServer((args.host, args.port), functools.partial(handler, directory=args.dir))
    print(f"serving {args.dir} on http://{args.host}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
