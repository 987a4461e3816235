#!/usr/bin/perl
# Binds a database server's TCP port on 127.0.0.1 (one the system chooses, written to DIR/port)
# and its local socket DIR/sock, then runs COMMAND with the two listening on descriptors 3 and 4,
# where a server started with LISTEN_FDS=2 takes them over. Both exist before the server starts:
# a client that connects early waits in their queue until the server takes it, instead of being
# refused, and no other process can take the port between its choice and the server's start.
#   scripts/holdSockets.pl DIR COMMAND [ARG...]
use strict;
use warnings;
use Fcntl qw(F_DUPFD);
use POSIX ();
use Socket qw(AF_INET AF_UNIX SOCK_STREAM SOMAXCONN INADDR_LOOPBACK pack_sockaddr_in pack_sockaddr_un
              unpack_sockaddr_in);

my ($dir, @command) = @ARGV;
die "usage: $0 DIR COMMAND [ARG...]\n" unless defined $dir && @command;

my ($tcp, $local);
socket($tcp, AF_INET, SOCK_STREAM, 0) && bind($tcp, pack_sockaddr_in(0, INADDR_LOOPBACK)) && listen($tcp, SOMAXCONN)
  or die "holdSockets: no port on 127.0.0.1: $!\n";
my ($port) = unpack_sockaddr_in(getsockname($tcp));
# A socket file a server of an earlier start left.
unlink "$dir/sock";
socket($local, AF_UNIX, SOCK_STREAM, 0) && bind($local, pack_sockaddr_un("$dir/sock")) && listen($local, SOMAXCONN)
  or die "holdSockets: no socket $dir/sock: $!\n";

open my $file, '>', "$dir/port.new" or die "holdSockets: $dir/port.new: $!\n";
print $file "$port\n";
close $file or die "holdSockets: $dir/port.new: $!\n";
rename "$dir/port.new", "$dir/port" or die "holdSockets: $dir/port: $!\n";

# Either may already stand on 3 or 4: both go above them first. The descriptors dup2 makes stay
# open across exec.
my @high = map { fcntl($_, F_DUPFD, 10) or die "holdSockets: $!\n" } $tcp, $local;
for my $i (0, 1) {
  defined POSIX::dup2($high[$i], 3 + $i) or die "holdSockets: $!\n";
  POSIX::close($high[$i]);
}
exec { $command[0] } @command or die "holdSockets: $command[0]: $!\n";
