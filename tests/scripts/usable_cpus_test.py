#!/usr/bin/env python3
"""usable_cpus (scripts/lib/cpus.sh) counts the CPUs a process may use: its
affinity, lowered to the CPU quota of its cgroup or of a cgroup above it.
Each case is a made-up /proc/self/cgroup and cgroup file system; the process
runs on two CPUs (taskset) so that a quota above two shows it is ignored.
Usage: usable_cpus_test.py SOURCE_ROOT"""
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else ".").resolve()
LIBRARY = ROOT / "scripts" / "lib" / "cpus.sh"
AFFINITY = 2

V2 = "0::/machine/ci.scope\n"
V1 = "4:memory:/docker/ab12\n3:cpu,cpuacct:/docker/ab12\n2:cpuset:/docker/ab12\n"

# name, /proc/self/cgroup, {file under sys/fs/cgroup: content}, expected count
CASES = [
    ("no cgroup files", V2, {}, 2),
    ("v2 quota of one CPU", V2, {"machine/ci.scope/cpu.max": "100000 100000\n"}, 1),
    ("v2 no quota", V2, {"machine/ci.scope/cpu.max": "max 100000\n"}, 2),
    ("v2 part of a CPU rounds up", V2, {"machine/ci.scope/cpu.max": "50000 100000\n"}, 1),
    ("v2 quota above the affinity", V2, {"machine/ci.scope/cpu.max": "800000 100000\n"}, 2),
    ("v2 quota of a parent", V2, {"machine/ci.scope/cpu.max": "max 100000\n",
                                  "machine/cpu.max": "100000 100000\n"}, 1),
    ("v2 quota at the mount's top only", V2, {"cpu.max": "100000 100000\n"}, 1),
    ("v1 quota of one CPU and a half", V1, {"cpu/docker/ab12/cpu.cfs_quota_us": "150000\n",
                                            "cpu/docker/ab12/cpu.cfs_period_us": "100000\n"}, 2),
    ("v1 quota of one CPU", V1, {"cpu/docker/ab12/cpu.cfs_quota_us": "100000\n",
                                 "cpu/docker/ab12/cpu.cfs_period_us": "100000\n"}, 1),
    ("v1 no quota", V1, {"cpu/docker/ab12/cpu.cfs_quota_us": "-1\n",
                         "cpu/docker/ab12/cpu.cfs_period_us": "100000\n"}, 2),
    ("v1 group named as on the host", V1, {"cpu/cpu.cfs_quota_us": "100000\n",
                                           "cpu/cpu.cfs_period_us": "100000\n"}, 1),
    ("v1 quota of another controller", V1, {"memory/docker/ab12/cpu.cfs_quota_us": "100000\n",
                                            "memory/docker/ab12/cpu.cfs_period_us": "100000\n"}, 2),
]


def usable_cpus(root):
    command = f'. "{LIBRARY}"; usable_cpus "{root}"'
    return subprocess.run(["taskset", "-c", ",".join(map(str, sorted(os.sched_getaffinity(0))[:AFFINITY])),
                           "bash", "-c", command], check=True, capture_output=True, text=True).stdout.strip()


class UsableCpusTest(unittest.TestCase):
    def test_cases(self):
        self.assertGreaterEqual(len(os.sched_getaffinity(0)), AFFINITY, "the test needs two CPUs")
        for name, cgroup, files, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                root = pathlib.Path(folder)
                (root / "proc" / "self").mkdir(parents=True)
                (root / "proc" / "self" / "cgroup").write_text(cgroup)
                for path, content in files.items():
                    file = root / "sys" / "fs" / "cgroup" / path
                    file.parent.mkdir(parents=True, exist_ok=True)
                    file.write_text(content)
                self.assertEqual(usable_cpus(root), str(expected))

    def test_this_machine(self):
        """Whatever this machine's cgroups say, the count is a whole number
        from one to the affinity."""
        count = int(subprocess.run(["bash", "-c", f'. "{LIBRARY}"; usable_cpus'], check=True,
                                   capture_output=True, text=True).stdout)
        self.assertTrue(1 <= count <= len(os.sched_getaffinity(0)))


if __name__ == "__main__":
    unittest.main()
