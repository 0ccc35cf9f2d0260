#!/usr/bin/python3
"""scripts/serve-web.py over a small build folder: the page's files with their types, and nothing else of
the folder or outside it, however the path is spelt."""
import http.client
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Server  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

PAGE = {"index.html": "text/html; charset=utf-8", "kestrune.wasm": "application/wasm",
        "kestrune.js": "text/javascript", "manifest.webmanifest": "application/manifest+json", "sw.js": "text/javascript"}


class ServeWeb(unittest.TestCase):
    def setUp(self):
        self.top = tempfile.mkdtemp(prefix="kestrune-serve-")
        self.build = os.path.join(self.top, "build-web")
        os.makedirs(os.path.join(self.build, "fonts"))
        for name in list(PAGE) + ["CMakeCache.txt", "fonts/NanumGothic.ttf", "bare.html"]:
            with open(os.path.join(self.build, name), "w") as f:
                f.write(name)
        with open(os.path.join(self.build, "page-files.txt"), "w") as f:
            f.write("".join(name + "\n" for name in PAGE))
        with open(os.path.join(self.top, "secret.txt"), "w") as f:
            f.write("secret")
        self.servers = []

    def tearDown(self):
        for server in self.servers:
            server.stop()
        shutil.rmtree(self.top)

    def serve(self, **options):
        server = Server(ROOT, self.build, **options)
        self.servers.append(server)
        return server

    def get(self, server, path, method="GET"):
        connection = http.client.HTTPConnection("127.0.0.1", server.port, timeout=30)
        try:
            connection.putrequest(method, path, skip_accept_encoding=True)  # the path goes out exactly as written
            connection.endheaders()
            reply = connection.getresponse()
            return reply.status, reply.getheader("Content-Type"), reply.read().decode()
        finally:
            connection.close()

    def test_serves_the_page_files_with_their_types(self):
        server = self.serve()
        for name, kind in PAGE.items():
            with self.subTest(name=name):
                self.assertEqual(self.get(server, "/" + name), (200, kind, name))
        self.assertEqual(self.get(server, "/"), (200, PAGE["index.html"], "index.html"))
        self.assertEqual(self.get(server, "/index.html?driver=1")[2], "index.html")
        self.assertEqual(self.get(server, "/kestrune.wasm", "HEAD")[:2], (200, "application/wasm"))

    def test_nothing_else_of_the_folder_nor_outside_it(self):
        server = self.serve()
        for path in ["/CMakeCache.txt", "/page-files.txt", "/fonts/NanumGothic.ttf", "/fonts/", "/bare.html",
                     "/favicon.ico", "/../secret.txt", "/%2e%2e/secret.txt", "/..%2fsecret.txt", "/%2E%2E%2Fsecret.txt",
                     "/%252e%252e/secret.txt", "/..\\secret.txt", "/..%5csecret.txt", "//../secret.txt",
                     "/./index.html", "/fonts/../index.html", "/index.html/", "/index.html%00", "/%ff",
                     "/" + self.top + "/secret.txt"]:
            with self.subTest(path=path):
                status, _, body = self.get(server, path)
                self.assertEqual(status, 404)
                self.assertNotIn("secret", body)
        self.assertEqual(self.get(server, "/../secret.txt", "HEAD")[0], 404)

    def test_the_wasm_without_its_type_and_extra_files_on_request(self):
        server = self.serve(no_wasm_type=True, also=["bare.html"])
        self.assertEqual(self.get(server, "/kestrune.wasm")[:2], (200, "application/octet-stream"))
        self.assertEqual(self.get(server, "/bare.html")[0], 200)
        self.assertEqual(self.get(server, "/CMakeCache.txt")[0], 404)

    def test_refuses_a_folder_without_a_built_page_or_a_listed_name_outside_it(self):
        os.remove(os.path.join(self.build, "page-files.txt"))
        self.assertRaisesRegex(RuntimeError, "no built page", self.serve)
        with open(os.path.join(self.build, "page-files.txt"), "w") as f:
            f.write("index.html\n../secret.txt\n")
        self.assertRaisesRegex(RuntimeError, "not a file of", self.serve)


if __name__ == "__main__":
    unittest.main()
