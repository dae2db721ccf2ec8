// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
/* Starts a program and reports how long it took from exec to the mapping of
 * its first top-level window, watched through X events on the root window,
 * and the CPU time the program had used by then. Optionally waits on and
 * reports the resident size and the CPU time and context switches of an idle
 * period after the mapping.
 *
 * usage: map_probe [-s SETTLE_S] [-i IDLE_S] [-t TIMEOUT_S] -- PROGRAM [ARG...]
 * output: one line "map_ms=.. cpu_ms=.. rss_kb=.. idle_cpu_ms=.. idle_switches=.."
 */
#define _GNU_SOURCE
#include <xcb/xcb.h>

#include <dirent.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

/* Milliseconds on the CPU of all threads of pid, those that have ended
 * included: the process's CPU-time clock. Where it cannot be read, the sum of
 * the threads still running (first field of each task's schedstat). */
static double cpu_ms(pid_t pid) {
    clockid_t clock;
    struct timespec ts;
    if (clock_getcpuclockid(pid, &clock) == 0 && clock_gettime(clock, &ts) == 0)
        return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR* dir = opendir(path);
    if (!dir)
        return -1;
    double total = 0;
    struct dirent* entry;
    while ((entry = readdir(dir))) {
        if (entry->d_name[0] == '.')
            continue;
        char stat[400];
        snprintf(stat, sizeof stat, "%s/%s/schedstat", path, entry->d_name);
        FILE* f = fopen(stat, "r");
        if (!f)
            continue;
        unsigned long long ns = 0;
        if (fscanf(f, "%llu", &ns) == 1)
            total += ns / 1e6;
        fclose(f);
    }
    closedir(dir);
    return total;
}

static long status_field(pid_t pid, const char* name) {
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    long value = -1;
    const size_t n = strlen(name);
    while (fgets(line, sizeof line, f))
        if (strncmp(line, name, n) == 0 && line[n] == ':') {
            value = strtol(line + n + 1, NULL, 10);
            break;
        }
    fclose(f);
    return value;
}

static void sleep_s(double s) {
    struct timespec ts = {(time_t)s, (long)((s - (time_t)s) * 1e9)};
    while (nanosleep(&ts, &ts) == -1 && errno == EINTR) {
    }
}

int main(int argc, char** argv) {
    double settle = 0, idle = 0, timeout = 20;
    int opt;
    while ((opt = getopt(argc, argv, "+s:i:t:")) != -1) {
        if (opt == 's')
            settle = atof(optarg);
        else if (opt == 'i')
            idle = atof(optarg);
        else if (opt == 't')
            timeout = atof(optarg);
        else
            return 2;
    }
    if (optind >= argc) {
        fprintf(stderr, "usage: map_probe [-s settle] [-i idle] [-t timeout] -- program [args]\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "map_probe: cannot open the display\n");
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t ck =
        xcb_change_window_attributes_checked(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_generic_error_t* err = xcb_request_check(c, ck);
    if (err) {
        fprintf(stderr, "map_probe: cannot watch the root window\n");
        return 2;
    }

    const double start = now_ms();
    const pid_t pid = fork();
    if (pid == 0) {
        close(xcb_get_file_descriptor(c));
        execvp(argv[optind], argv + optind);
        _exit(127);
    }
    if (pid < 0)
        return 2;

    double mapped = -1;
    const int fd = xcb_get_file_descriptor(c);
    while (mapped < 0) {
        xcb_generic_event_t* ev;
        while ((ev = xcb_poll_for_event(c))) {
            if ((ev->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const xcb_map_notify_event_t* map = (const xcb_map_notify_event_t*)ev;
                if (!map->override_redirect && mapped < 0)
                    mapped = now_ms();
            }
            free(ev);
        }
        if (mapped >= 0)
            break;
        if (xcb_connection_has_error(c) || now_ms() - start > timeout * 1e3 ||
            waitpid(pid, NULL, WNOHANG) == pid) {
            fprintf(stderr, "map_probe: no window mapped\n");
            kill(pid, SIGKILL);
            waitpid(pid, NULL, 0);
            return 1;
        }
        struct pollfd p = {fd, POLLIN, 0};
        poll(&p, 1, 50);
    }
    const double cpu = cpu_ms(pid);
    long rss = -1;
    double idle_cpu = -1;
    long idle_switches = -1;
    if (settle > 0)
        sleep_s(settle);
    rss = status_field(pid, "VmRSS");
    if (idle > 0) {
        const double before = cpu_ms(pid);
        const long sw0 = status_field(pid, "voluntary_ctxt_switches") +
                         status_field(pid, "nonvoluntary_ctxt_switches");
        sleep_s(idle);
        idle_cpu = cpu_ms(pid) - before;
        idle_switches = status_field(pid, "voluntary_ctxt_switches") +
                        status_field(pid, "nonvoluntary_ctxt_switches") - sw0;
    }
    printf("map_ms=%.2f cpu_ms=%.2f rss_kb=%ld idle_cpu_ms=%.2f idle_switches=%ld\n",
           mapped - start, cpu, rss, idle_cpu, idle_switches);
    fflush(stdout);
    kill(pid, SIGTERM);
    for (int i = 0; i < 40 && waitpid(pid, NULL, WNOHANG) == 0; ++i)
        sleep_s(0.05);
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
    xcb_disconnect(c);
    return 0;
}
