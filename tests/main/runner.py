#!/usr/bin/env python3
"""Judges the verdicts of the main that every test program shares, on a program whose tests pass, fail, crash, exit
in the middle, skip and hang on purpose: the lines it prints, its counts, its report and its exit code.

    tests/main/runner.py build/release/runner_probe
"""
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree

PROBE = ""
EVERY = ["Probe.Passes", "Probe.Fails", "Probe.Crashes", "Probe.ExitsAfterItsChecks", "Probe.PassesButEndsBadly",
         "Probe.Skips", "Stuck.Hangs"]
PROBES = EVERY[:-1]


def run(*options, env=None):
    """The probe's exit code, output and error output, with a short time-out and no gtest variables but `env`."""
    environment = {name: value for name, value in os.environ.items() if not name.startswith("GTEST_")}
    environment.update(env or {})
    done = subprocess.run([PROBE, "--timeout=2", *options], env=environment, capture_output=True, text=True,
                          timeout=300, check=False)
    return done.returncode, done.stdout, done.stderr


def started(out):
    return re.findall(r"^\[ RUN      \] (\S+)$", out, re.MULTILINE)


def summary(out):
    """The lines from the last count to the end, without the time they took."""
    return re.sub(r" \(\d+ ms total\)", "", out[out.rindex("[==========]"):])


def alive(pid):
    try:
        with open(f"/proc/{pid}/stat", encoding="ascii") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] not in "ZX"
    except FileNotFoundError:
        return False


def verdicts(report, form):
    """(tests, failures, [(suite, tests, failures, [(test, verdict)])]) of a report in either form."""
    if form == "xml":
        root = ElementTree.parse(report).getroot()

        def verdict(case):
            if case.find("failure") is not None:
                return "failed"
            return "skipped" if case.get("result") == "skipped" else "passed"

        return (int(root.get("tests")), int(root.get("failures")),
                [(suite.get("name"), int(suite.get("tests")), int(suite.get("failures")),
                  [(case.get("classname") + "." + case.get("name"), verdict(case)) for case in suite.iter("testcase")])
                 for suite in root.iter("testsuite")])
    with open(report, encoding="utf-8") as text:
        root = json.load(text)

    def verdict(case):
        if "failures" in case:
            return "failed"
        return "skipped" if case["result"] == "SKIPPED" else "passed"

    return (root["tests"], root["failures"],
            [(suite["name"], suite["tests"], suite["failures"],
              [(case["classname"] + "." + case["name"], verdict(case)) for case in suite["testsuite"]])
             for suite in root["testsuites"]])


class Runner(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = folder.name

    def test_each_test_is_judged_by_how_it_ended_in_its_lines_the_counts_the_report_and_the_exit_code(self):
        for form in ("xml", "json"):
            with self.subTest(form=form):
                report = os.path.join(self.folder, "report." + form)
                # One form as an option, the other as gtest's variable, which the children inherit.
                options, env = ([f"--gtest_output=xml:{report}"], {}) if form == "xml" else \
                    ([], {"GTEST_OUTPUT": f"json:{report}"})
                code, out, _ = run(*options, env=env)
                self.assertEqual(code, 1, out)
                self.assertEqual(started(out), EVERY)
                for line in ("[       OK ] Probe.Passes (", "[  FAILED  ] Probe.Fails (", "[  SKIPPED ] Probe.Skips (",
                             "[  FAILED  ] Probe.Crashes (killed by SIGABRT, ",
                             "[  FAILED  ] Probe.ExitsAfterItsChecks (exit status 0 before the test's end, ",
                             "[  FAILED  ] Probe.PassesButEndsBadly (exit status 3 after the test passed, ",
                             "[  FAILED  ] Stuck.Hangs (timed out after 2 s, "):
                    self.assertIn("\n" + line, out)
                self.assertEqual(summary(out), "[==========] 7 tests from 2 test suites ran.\n"
                                               "[  PASSED  ] 1 test.\n"
                                               "[  SKIPPED ] 1 test, listed below:\n"
                                               "[  SKIPPED ] Probe.Skips\n"
                                               "[  FAILED  ] 5 tests, listed below:\n"
                                               "[  FAILED  ] Probe.Fails\n"
                                               "[  FAILED  ] Probe.Crashes\n"
                                               "[  FAILED  ] Probe.ExitsAfterItsChecks\n"
                                               "[  FAILED  ] Probe.PassesButEndsBadly\n"
                                               "[  FAILED  ] Stuck.Hangs\n"
                                               "\n 5 FAILED TESTS\n")
                self.assertEqual(verdicts(report, form), (7, 5, [
                    ("Probe", 6, 4, [("Probe.Passes", "passed"), ("Probe.Fails", "failed"),
                                     ("Probe.Crashes", "failed"), ("Probe.ExitsAfterItsChecks", "failed"),
                                     ("Probe.PassesButEndsBadly", "failed"), ("Probe.Skips", "skipped")]),
                    ("Stuck", 1, 1, [("Stuck.Hangs", "failed")])]))
                with open(report, encoding="utf-8") as text:
                    written = text.read()
                for words in ("the failing test's message", "killed by SIGABRT", "about to crash"):
                    self.assertIn(words, written)

                # The program that the hanging test started ends with it.
                helper = int(re.search(r"^started helper (\d+)$", out, re.MULTILINE)[1])
                self.addCleanup(lambda pid=helper: alive(pid) and os.kill(pid, signal.SIGKILL))
                deadline = time.monotonic() + 5
                while alive(helper) and time.monotonic() < deadline:
                    time.sleep(0.05)
                self.assertFalse(alive(helper))

    def test_each_repeat_runs_every_test_afresh(self):
        for selected in ("Probe.Passes", "Probe.Passes:Probe.Skips"):
            with self.subTest(selected=selected):
                code, out, _ = run("--gtest_repeat=3", f"--gtest_filter={selected}")
                self.assertEqual(code, 0, out)
                self.assertEqual(out.count("[       OK ] Probe.Passes"), 3, out)
                self.assertIn("Repeating all tests (iteration 3) . . .", out)
                self.assertIn("[  PASSED  ] 1 test.\n", summary(out))

    def test_fail_fast_skips_every_test_after_the_first_failure(self):
        code, out, _ = run("--gtest_fail_fast")
        self.assertEqual(code, 1, out)
        self.assertEqual(started(out), EVERY)
        self.assertNotIn("about to crash", out)
        self.assertNotIn("started helper", out)
        self.assertEqual(summary(out), "[==========] 7 tests from 2 test suites ran.\n"
                                       "[  PASSED  ] 1 test.\n"
                                       "[  SKIPPED ] 5 tests, listed below:\n"
                                       "[  SKIPPED ] Probe.Crashes\n"
                                       "[  SKIPPED ] Probe.ExitsAfterItsChecks\n"
                                       "[  SKIPPED ] Probe.PassesButEndsBadly\n"
                                       "[  SKIPPED ] Probe.Skips\n"
                                       "[  SKIPPED ] Stuck.Hangs\n"
                                       "[  FAILED  ] 1 test, listed below:\n"
                                       "[  FAILED  ] Probe.Fails\n"
                                       "\n 1 FAILED TEST\n")

    def test_brief_prints_the_failures_and_the_counts_alone(self):
        code, out, _ = run("--gtest_brief=1", "--gtest_filter=Probe.*")
        self.assertEqual(code, 1, out)
        self.assertEqual(started(out), [])
        self.assertNotIn("a line that the passing test logs", out)
        self.assertNotIn("Probe.Skips", out)
        for words in ("the failing test's message", "[  FAILED  ] Probe.Fails (", "about to crash",
                      "[  FAILED  ] Probe.Crashes (killed by SIGABRT, ", "[  FAILED  ] Probe.ExitsAfterItsChecks (",
                      "[  FAILED  ] Probe.PassesButEndsBadly ("):
            self.assertIn(words, out)
        self.assertEqual(summary(out), "[==========] 6 tests from 1 test suite ran.\n"
                                       "[  PASSED  ] 1 test.\n"
                                       "[  SKIPPED ] 1 test.\n")

    def test_shards_share_out_the_tests_and_each_runs_its_own(self):
        shards = []
        for index in range(2):
            status = os.path.join(self.folder, f"shard{index}")
            _, out, _ = run("--gtest_filter=Probe.*", env={"GTEST_TOTAL_SHARDS": "2", "GTEST_SHARD_INDEX": str(index),
                                                            "GTEST_SHARD_STATUS_FILE": status})
            self.assertTrue(os.path.exists(status))
            self.assertIn(f"Note: This is test shard {index + 1} of 2.", out)
            shards.append(started(out))
            self.assertIn(f"[==========] {len(shards[-1])} tests from 1 test suite ran.", out)
        self.assertEqual(sorted(shards[0] + shards[1]), sorted(PROBES))

        code, out, err = run(env={"GTEST_TOTAL_SHARDS": "2", "GTEST_SHARD_INDEX": "2"})
        self.assertEqual((code, out, err.count("\n")), (1, "", 1), err)
        self.assertIn("GTEST_SHARD_INDEX", err)

    def test_a_shuffle_is_refused_in_one_line(self):
        code, out, err = run("--gtest_shuffle")
        self.assertEqual((code, out, err.count("\n")), (1, "", 1), err)
        self.assertIn("--gtest_shuffle", err)


if __name__ == "__main__":
    PROBE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
